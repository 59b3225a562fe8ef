// A shown Form1 and ways to reach its controls by name.
#pragma once

#include "ui/form1.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <ostream>
#include <stdexcept>

// A QString in a failure message as its text rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override;

    template <typename Widget = QWidget>
    Widget& Child(const char* name)
    {
        auto* widget = form_.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << name;
            throw std::runtime_error(name);
        }
        return *widget;
    }

    void Click(const char* button);

    // The window as drawn now, in logical pixels.
    QImage Grab();

    Form1 form_;
};

// A control's rectangle in twips, as the layout gives it.
struct TwipRect {
    int left, top, width, height;
};

// Twips to logical pixels, 15 to a pixel, rounded to the nearest.
QRect ToPixels(TwipRect twips);
