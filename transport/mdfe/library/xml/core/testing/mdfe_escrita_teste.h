#pragma once

// The fixture of the MDF-e writer's group tests: a complete road manifest, its writer and the
// time zone on the state rule.

#include <gtest/gtest.h>

#include <QString>

#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe::teste {

class EscritaManifesto : public ::testing::Test {
protected:
    void SetUp() override { PreencherManifesto(mdfe_); }
    // The document written, without the line break that ends its text.
    QString Gerar() {
        escritor_.GerarXml();
        return QString::fromUtf8(escritor_.Document().Xml()).trimmed();
    }

    FusoHorarioPCN fuso_;
    TMDFe mdfe_;
    TMDFeXmlWriter escritor_{mdfe_};
};

}  // namespace transport::mdfe::teste
