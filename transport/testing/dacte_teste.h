#pragma once

// The common ground of the DACTE tests: an authorised road CT-e of the samples with its key,
// a fixture with a CT-e component and its DACTE writing PDFs into a temporary folder, the
// print output that keeps the jobs it is given, and the look-up of prepared elements by name.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/prepared_report.h"
#include "platform/report/testing/test_app.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_retrato.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/testing/caixas_dacte_teste.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::teste {

inline QString Normalizado(QString t) {
    return t.replace(QRegularExpression("\\s+"), " ");
}

// The sample road CT-e, authorised, numbered and keyed.
inline void CTeAutorizado(cte::TCTe& c, int numero = 1234) {
    PreencherCTe(c);
    c.ide().nCT = numero;
    c.infCTe().Id = "CTe35260311222333000181570010" +
                    QString::number(numero).rightJustified(8, '0') + "1123456780";
    c.procCTe().cStat = "100";
    c.procCTe().xMotivo = "Autorizado o uso do CT-e";
    c.procCTe().nProt = "135260000000123";
    c.procCTe().dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 35, 0));
}

// The print output of the tests: keeps the jobs it was given.
class SaidaGravada : public dfe::TSaidaRelatorios {
public:
    struct Trabalho {
        bool previa = false;
        QString titulo;
        bool comFiltro = false;
        std::vector<platform::report::PreparedReport> relatorios;
    };
    std::vector<Trabalho> trabalhos;
    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const dfe::TRLReport&, const dfe::TFxDFeReport&) override {
        Guardar(false, {}, false, job);
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const dfe::TRLPDFFilter* salvar) override {
        Guardar(true, titulo, salvar != nullptr, job);
    }

private:
    void Guardar(bool previa, const QString& titulo, bool filtro,
                 const std::vector<const platform::report::PreparedReport*>& job) {
        Trabalho t{previa, titulo, filtro, {}};
        for (const platform::report::PreparedReport* r : job) {
            t.relatorios.push_back(*r);
        }
        trabalhos.push_back(std::move(t));
    }
};

class DACTeTeste : public ::testing::Test {
protected:
    using PreparedItem = platform::report::PreparedItem;
    using PreparedReport = platform::report::PreparedReport;

    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        platform::report::testing::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
        anterior_ = dfe::TSaidaRelatorios::Instalada();
        dfe::TSaidaRelatorios::Instalar(&saida_);
        dacte_.SetFxCTE(&fx_);
        dacte_.SetPathPDF(dir_.path());
        dacte_.MostraPreview = false;
    }
    void TearDown() override { dfe::TSaidaRelatorios::Instalar(anterior_); }

    // A loaded document of the component, authorised.
    cte::TCTe& Carregar(int numero = 1234) {
        cte::TCTe& c = fx_.Conhecimentos().Add().CTe();
        CTeAutorizado(c, numero);
        return c;
    }
    // The document on the A4 layout (the form kept for its decisions).
    PreparedReport PrepararA4(cte::TCTe& c) {
        formA4_ = std::make_unique<cte::TfrmDACTeRLRetrato>();
        formA4_->fpCTe = &c;
        formA4_->fpDACTe = &dacte_;
        return formA4_->Preparar();
    }
    std::unique_ptr<cte::TfrmDACTeRLRetrato> formA4_;

    static std::vector<const PreparedItem*> Itens(const PreparedReport& r, int pagina,
                                                  const QString& nome) {
        std::vector<const PreparedItem*> out;
        for (const PreparedItem& i : r.Page(pagina).items) {
            if (i.element->name == nome)
                out.push_back(&i);
        }
        return out;
    }
    static const PreparedItem* Item(const PreparedReport& r, int pagina, const QString& nome) {
        const auto v = Itens(r, pagina, nome);
        return v.empty() ? nullptr : v.front();
    }
    // The item's text (as std::string, for readable failures).
    static std::string Texto(const PreparedReport& r, int pagina, const QString& nome) {
        const PreparedItem* i = Item(r, pagina, nome);
        return i ? r.ItemText(*i).toStdString() : std::string("<ausente>");
    }
    static QString TextoQ(const PreparedReport& r, int pagina, const QString& nome) {
        return QString::fromStdString(Texto(r, pagina, nome));
    }
    // The boxes of the page checked as a table, each by name with its text as expected.
    static void ConferirPagina(const PreparedReport& r, int pagina, CaixasEsperadas caixas) {
        ConferirCaixas([&](const char* n) { return Texto(r, pagina, n); }, caixas);
    }

    FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    SaidaGravada saida_;
    dfe::TSaidaRelatorios* anterior_ = nullptr;
    cte::TFxCTe fx_;
    cte::TFxCTeDACTeRL dacte_;
};

}  // namespace transport::teste
