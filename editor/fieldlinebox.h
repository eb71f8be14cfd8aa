#pragma once

#include <QLineEdit>

// A one-line field box; focus into it selects its whole text.
class FieldLineBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit FieldLineBox(int maxLength, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
