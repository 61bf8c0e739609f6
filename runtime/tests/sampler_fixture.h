// A fresh program showing the test window for each test case, and short ways to reach its parts.
#pragma once

#include "forms_test.h"
#include "sampler_form.h"

#include <QLabel>
#include <QTest>
#include <memory>

class SamplerFixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<forms::Program> program;
    QWidget* window = nullptr;

    void open(forms::Language language = forms::Language::Default) {
        window = forms::testing::startProgram<sampler::Sampler>(
            program, {.title = u"sampler", .language = language}, "Sampler");
        QVERIFY(window);
    }
    void close() {
        forms::testing::stopProgram(program);
        window = nullptr;
    }

    template <class W>
    W* get(const char* name) {
        W* w = forms::testing::control<W>(window, name);
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString log() { return get<QLabel>("Log")->text(); }
};
