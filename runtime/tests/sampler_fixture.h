// A fresh program showing the test window for each test case, and short ways to reach its parts.
#pragma once

#include "forms_test.h"
#include "program_fixture.h"
#include "sampler_form.h"

#include <QLabel>
#include <QTest>

class SamplerFixture : public forms::testing::ProgramFixture {
    Q_OBJECT

  protected:
    void open(forms::Language language = forms::Language::Default) {
        start<sampler::Sampler>({.title = u"sampler", .language = language}, "Sampler");
    }
    void close() { stop(); }
    QString log() { return get<QLabel>("Log")->text(); }
};
