// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmltext.h"

#include <QCoreApplication>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <memory>

namespace HtmlText {

namespace {

// libxml2 wraps bare text in an implied paragraph; inside an element of its own it does not, so every
// element that is left came from the source.
constexpr char WrapperName[] = "quorrel-fragment";

struct FreeDoc
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

QString utf8(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

QString attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = utf8(value).trimmed();
    xmlFree(value);
    return text;
}

bool oneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

bool isBlock(const QString& name)
{
    return oneOf(name, {"p",          "div",     "h1",     "h2",       "h3",     "h4",      "h5",      "h6",
                        "ul",         "ol",      "li",     "dl",       "dt",     "dd",      "pre",     "blockquote",
                        "table",      "tr",      "thead",  "tbody",    "tfoot",  "caption", "hr",      "body",
                        "section",    "article", "aside",  "header",   "footer", "nav",     "main",    "figure",
                        "figcaption", "address", "center", "fieldset", "legend", "details", "summary", "form"});
}

// What the learner would have seen or heard in a browser, and cannot in a test.
bool isMedia(const QString& name)
{
    return oneOf(name, {"img", "picture", "audio", "video", "object", "embed", "iframe", "svg", "canvas", "applet"});
}

// Never shown as text, even in a browser.
bool isHidden(const QString& name)
{
    return oneOf(name, {"script", "style", "head", "title", "template", "noscript"});
}

// An element HTML has: libxml2's table of HTML 4, and the HTML 5 ones it lacks.
bool isKnown(const QString& name, const xmlChar* raw)
{
    return htmlTagLookup(raw) != nullptr || isMedia(name) || isBlock(name) ||
           oneOf(name, {"source", "track", "mark", "time", "wbr"});
}

// A file named in a platform's export, as a teacher would recognise it.
QString shown(const QString& link)
{
    if (link.startsWith(QLatin1String("data:")))
        return QCoreApplication::translate("HtmlText", "(embedded data)");
    QString name = link;
    name.remove(QStringLiteral("@@PLUGINFILE@@/"));
    name = QUrl::fromPercentEncoding(name.toUtf8());
    return name.size() > 60 ? name.left(57) + QStringLiteral("...") : name;
}

QString mediaPhrase(xmlNode* node, const QString& name)
{
    QString source = attribute(node, name == u"object" ? "data" : "src");
    // <video><source src=...> and <picture><img src=...> name their file inside.
    for (xmlNode* c = node->children; source.isEmpty() && c; c = c->next) {
        const QString inner = c->type == XML_ELEMENT_NODE ? utf8(c->name).toLower() : QString();
        if (inner == u"source" || inner == u"img")
            source = attribute(c, "src");
    }
    const QString what = name == u"img" || name == u"picture" || name == u"svg" || name == u"canvas"
                             ? QCoreApplication::translate("HtmlText", "image")
                         : name == u"audio" ? QCoreApplication::translate("HtmlText", "sound")
                         : name == u"video" ? QCoreApplication::translate("HtmlText", "video")
                                            : QCoreApplication::translate("HtmlText", "embedded content");
    if (source.isEmpty())
        source = attribute(node, "alt");
    if (source.isEmpty())
        return QCoreApplication::translate("HtmlText", "the %1").arg(what);
    //: %1 is image, sound, video or embedded content; %2 the name of its file, as in "the image 'map.png'".
    return QCoreApplication::translate("HtmlText", "the %1 '%2'").arg(what, shown(source));
}

struct ParseErrors
{
    int count = 0;
    bool tooDeep = false;
};

// Mistakes in the markup; a tag the parser does not know (HTML 5's, say) is none.
void countError(void* errors, xmlError* error)
{
    if (!error || error->code == XML_HTML_UNKNOWN_TAG)
        return;
    auto* e = static_cast<ParseErrors*>(errors);
    ++e->count;
    // The parser stops where the nesting passes its limit, and says so only in words.
    if (error->message && QByteArrayView(error->message).contains("depth"))
        e->tooDeep = true;
}

class Walker
{
public:
    explicit Walker(Breaks breaks) : m_breaks(breaks) {}

    // Reads the node and everything below it.
    void walk(xmlNode* node)
    {
        xmlNode* n = node;
        for (;;) {
            if (enter(n) && n->children) {
                n = n->children;
                continue;
            }
            for (;;) {
                leave(n);
                if (n == node)
                    return;
                if (n->next) {
                    n = n->next;
                    break;
                }
                n = n->parent;
            }
        }
    }

    Plain result(QStringView source, int errors)
    {
        Plain p;
        p.text = m_out.trimmed();
        p.media = m_media;
        p.links = m_links;
        const bool entities = source.contains(u'&') && m_raw != source.trimmed();
        // "a<b" and "if x<a then y" parse as elements too, but with a broken tag or attributes without values.
        p.markup = errors == 0 && !m_valueless && (m_known || m_comment || (!m_elements && entities));
        p.tags = m_known || m_comment;
        return p;
    }

private:
    // False: the node's children are not read.
    bool enter(xmlNode* n)
    {
        if (n->type == XML_TEXT_NODE) {
            const QString s = utf8(n->content);
            m_raw += s;
            text(s);
            return false;
        }
        if (n->type == XML_COMMENT_NODE)
            m_comment = true;
        if (n->type != XML_ELEMENT_NODE)
            return false;
        const QString name = utf8(n->name).toLower();
        if (name == QLatin1String(WrapperName))
            return true;
        ++m_elements;
        m_known = m_known || isKnown(name, n->name);
        for (xmlAttr* a = n->properties; a; a = a->next)
            m_valueless = m_valueless || !a->children;
        if (isHidden(name))
            return false;
        if (isMedia(name)) {
            m_media.append(mediaPhrase(n, name));
            m_space = true;
            return false;
        }
        if (name == u"a" && !attribute(n, "href").isEmpty())
            m_links.append(shown(attribute(n, "href")));
        if (name == u"br")
            breakLine(false);
        else if (name == u"td" || name == u"th")
            m_space = true;
        else if (isBlock(name))
            breakLine(true);
        if (name == u"pre")
            ++m_pre;
        return true;
    }

    void leave(xmlNode* n)
    {
        if (n->type != XML_ELEMENT_NODE)
            return;
        const QString name = utf8(n->name).toLower();
        if (isBlock(name) && !isHidden(name))
            breakLine(true);
        if (name == u"pre")
            m_pre = std::max(0, m_pre - 1);
    }

    void breakLine(bool block)
    {
        if (block) {
            m_pendingBreaks = std::max(m_pendingBreaks, 1);
            m_blockPending = true;
        } else {
            ++m_pendingBreaks;
        }
        m_space = false;
    }

    void text(const QString& s)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            const bool newline = c == u'\n' || c == u'\r';
            if (newline && c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                continue; // CR LF is one line break
            if (newline && (m_pre || m_breaks == Breaks::Written)) {
                // A line break written next to a paragraph's end is that same break.
                if (!m_blockPending || m_pre)
                    breakLine(false);
                continue;
            }
            if (c == u' ' || c == u'\t' || c == u'\f' || newline) {
                if (m_pre) {
                    flush();
                    m_out += c == u'\t' ? c : QChar(u' ');
                } else {
                    m_space = true;
                }
                continue;
            }
            flush();
            m_out += c;
        }
    }

    void flush()
    {
        if (!m_out.isEmpty()) {
            if (m_pendingBreaks > 0) {
                while (m_out.endsWith(u' '))
                    m_out.chop(1);
                m_out += QString(m_pendingBreaks, u'\n');
            } else if (m_space && !m_out.endsWith(u'\n')) {
                m_out += u' ';
            }
        }
        m_pendingBreaks = 0;
        m_blockPending = false;
        m_space = false;
    }

    Breaks m_breaks;
    QString m_out;
    QString m_raw; // the text nodes as parsed, to tell whether entities were decoded
    QStringList m_media;
    QStringList m_links;
    int m_pendingBreaks = 0;
    bool m_blockPending = false;
    bool m_space = false;
    int m_pre = 0;
    int m_elements = 0;
    bool m_known = false;
    bool m_comment = false;
    bool m_valueless = false;
};

} // namespace

Plain toPlain(QStringView html, Breaks breaks)
{
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;

    // A zero byte would end libxml2's reading of the text early.
    QString source = html.toString();
    source.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    QByteArray utf8 = source.toUtf8();
    qsizetype cutFrom = 0;
    if (utf8.size() > MaxSourceBytes) {
        cutFrom = utf8.size();
        qsizetype end = MaxSourceBytes;
        while (end > 0 && (quint8(utf8[end]) & 0xC0) == 0x80)
            --end; // not inside a character
        utf8.truncate(end);
    }
    const QByteArray bytes = QByteArray("<") + WrapperName + '>' + utf8 + "</" + WrapperName + '>';
    const int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED |
                        HTML_PARSE_IGNORE_ENC | HTML_PARSE_NODEFDTD;
    ParseErrors errors;
    xmlSetStructuredErrorFunc(&errors, countError);
    const std::unique_ptr<xmlDoc, FreeDoc> doc(
        htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", options));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    Walker walker(breaks);
    Plain p;
    if (!doc) {
        p.text = source.trimmed();
    } else {
        // Whatever follows a wrapper closed early by the source is read as well.
        for (xmlNode* n = doc->children; n; n = n->next)
            walker.walk(n);
        p = walker.result(cutFrom ? QString::fromUtf8(utf8) : source, errors.count);
    }
    p.cutFrom = cutFrom;
    p.tooDeep = errors.tooDeep;
    return p;
}

bool looksLikeHtml(QStringView text)
{
    if (!text.contains(u'<') && !text.contains(u'&'))
        return false;
    return toPlain(text).markup;
}

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace HtmlText
