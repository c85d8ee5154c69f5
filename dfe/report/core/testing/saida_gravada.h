#pragma once

#include <QString>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/prepared_report.h"

// The print output of the fiscal-print tests: keeps every job it was given (preview or print,
// the preview's title, whether a save filter came along, and a copy of the reports), and
// installs itself while it lives.

namespace dfe::testing {

class SaidaGravada : public TSaidaRelatorios {
public:
    struct Trabalho {
        bool previa = false;
        QString titulo;
        bool comFiltro = false;
        std::vector<platform::report::PreparedReport> relatorios;
    };

    SaidaGravada() : anterior_(TSaidaRelatorios::Instalada()) { TSaidaRelatorios::Instalar(this); }
    ~SaidaGravada() override { TSaidaRelatorios::Instalar(anterior_); }
    SaidaGravada(const SaidaGravada&) = delete;
    SaidaGravada& operator=(const SaidaGravada&) = delete;

    std::vector<Trabalho> trabalhos;

    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job, const TRLReport&,
                  const TFxDFeReport&) override {
        Guardar(false, {}, false, job);
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const TRLPDFFilter* salvar) override {
        Guardar(true, titulo, salvar != nullptr, job);
    }

private:
    void Guardar(bool previa, const QString& titulo, bool filtro,
                 const std::vector<const platform::report::PreparedReport*>& job) {
        Trabalho t{previa, titulo, filtro, {}};
        for (const platform::report::PreparedReport* r : job)
            t.relatorios.push_back(*r);
        trabalhos.push_back(std::move(t));
    }
    TSaidaRelatorios* anterior_;
};

}  // namespace dfe::testing
