#pragma once

// The frame of the CT-e writer's group tests: one run of the writer over a model, with the
// alerts as "ID|TAG|DESCRICAO|MSG" and the fiscal time-zone rule in force.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::teste {

class EscritaCTeTeste : public ::testing::Test {
protected:
    QString Escrever(cte::TCTe& c, const std::function<void(cte::TCTeXmlWriter&)>& ajustar = {}) {
        writer_ = std::make_unique<cte::TCTeXmlWriter>(c);
        writer_->Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%DESCRICAO%|%MSG%");
        if (ajustar)
            ajustar(*writer_);
        writer_->GerarXml();
        return QString::fromUtf8(writer_->Document().Xml());
    }
    const QStringList& Alertas() const { return writer_->ListaDeAlertas(); }
    bool TemAlerta(const QString& alerta) const { return Alertas().contains(alerta); }

    FusoHorarioPCN fuso_;
    std::unique_ptr<cte::TCTeXmlWriter> writer_;
};

}  // namespace transport::teste
