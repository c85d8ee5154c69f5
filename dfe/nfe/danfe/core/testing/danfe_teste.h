#pragma once

// The common ground of the DANFE layout tests: the authorised note of the examples, text with
// its runs of white space made one space, and a fixture with a component, its DANFE writing
// PDFs into a temporary folder, and the look-up of the prepared elements by name.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/prepared_report.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe::testing {

inline QString Normalizado(QString t) {
    return t.replace(QRegularExpression("\\s+"), " ");
}

// The authorised note of the library's examples.
inline TNFe NotaAutorizada() {
    TNFe n;
    PreencherNFe(n);
    n.infNFe.ID = "NFe35260312345678000190550010000000101123456780";
    n.procNFe.cStat = "100";
    n.procNFe.xMotivo = "Autorizado o uso da NF-e";
    n.procNFe.nProt = "135260000000123";
    n.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(12, 30, 0));
    n.Ide.tpAmb = TFxTipoAmbiente::taProducao;
    return n;
}

// The note's first item repeated `quantos` times in its place, named "PRODUTO 1", "PRODUTO 2"...
inline void ItensNumerados(TNFe& n, int quantos) {
    const auto modelo = n.Det.Items(0);
    n.Det.Clear();
    for (int i = 0; i < quantos; ++i) {
        auto& it = n.Det.Add();
        it = modelo;
        it.Prod.xProd = QString("PRODUTO %1").arg(i + 1);
    }
}

// The note's instalments replaced by `quantas` of value 10, numbered from 1 with the prefix and
// zero-padded to the width, due on consecutive days.
inline void DuplicatasNumeradas(TNFe& n, int quantas, const QString& prefixo = {},
                                int largura = 3) {
    n.Cobr.Dup.Clear();
    for (int i = 1; i <= quantas; ++i) {
        auto& dup = n.Cobr.Dup.Add();
        dup.nDup = prefixo + QString("%1").arg(i, largura, 10, QChar('0'));
        dup.dVenc = 46100 + i;
        dup.vDup = Currency::FromInt(10);
    }
}

// "palavra0 palavra1 ..." (each word followed by a blank) until it is at least `tamanho` long.
inline QString Palavras(int tamanho) {
    QString palavras;
    for (int i = 0; palavras.size() < tamanho; ++i)
        palavras += QString("palavra%1 ").arg(i);
    return palavras;
}

// An authorised 4.00 note with IBS/CBS groups, FCP/DIFAL and monophasic totals, pickup and
// delivery places and a QR code: the note of the tax-reform layouts.
inline TNFe NotaRTC() {
    const auto C = [](double v) { return Currency::FromDoubleBankers(v); };
    TNFe n = NotaAutorizada();
    auto& imp = n.Det.Items(0).Imposto;
    imp.ICMS.pICMS = C(18);
    auto& g = imp.IBSCBS.gIBSCBS;
    g.vBC = C(100);
    g.gCBS.pCBS = C(0.9);
    g.gCBS.vCBS = C(0.9);
    g.gIBSUF.pIBSUF = C(0.1);
    g.gIBSUF.vIBSUF = C(0.1);
    imp.IBSCBS.cClassTrib = "000001";
    n.Total.IBSCBSTot.gCBS.vCBS = C(0.9);
    n.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = C(0.1);
    n.Total.ICMSTot.vFCP = C(2);
    n.Total.IBSCBSTot.gMono.vIBSMono = C(3);
    n.Retirada.xLgr = "RUA DA RETIRADA";
    n.Entrega.xLgr = "RUA DA ENTREGA";
    n.infNFeSupl.qrCode = "https://www.fazenda.sp.gov.br/nfce/qrcode?p=3526|2|1|1|ABCDEF";
    return n;
}

class DANFeTeste : public ::testing::Test {
protected:
    using PreparedItem = platform::report::PreparedItem;
    using PreparedReport = platform::report::PreparedReport;

    void SetUp() override {
        platform::report::testing::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
        danfe_.SetFxNFe(&nfe_);
        danfe_.SetPathPDF(dir_.path());
    }
    // Prepares the note in the form's layout.
    template <class Form>
    PreparedReport Preparar(TNFe& n, Form& form) {
        form.fpNFe = &n;
        form.fpDANFe = &danfe_;
        return form.Preparar();
    }
    // The elements of that name on a page, and on every page.
    static std::vector<const PreparedItem*> Itens(const PreparedReport& r, int pagina,
                                                  const QString& nome) {
        std::vector<const PreparedItem*> out;
        for (const PreparedItem& i : r.Page(pagina).items) {
            if (i.element->name == nome)
                out.push_back(&i);
        }
        return out;
    }
    static std::vector<const PreparedItem*> Itens(const PreparedReport& r, const QString& nome) {
        std::vector<const PreparedItem*> out;
        for (int p = 0; p < r.PageCount(); ++p) {
            const auto daPagina = Itens(r, p, nome);
            out.insert(out.end(), daPagina.begin(), daPagina.end());
        }
        return out;
    }
    // The first element of that name on a page, null when there is none.
    static const PreparedItem* Item(const PreparedReport& r, int pagina, const QString& nome) {
        const auto v = Itens(r, pagina, nome);
        return v.empty() ? nullptr : v.front();
    }

    QTemporaryDir dir_;
    TFxNFe nfe_;
    TFxNFeDANFeRL danfe_;
};

// The fixture of one layout's tests: the component set for the print type (and the tax-reform
// family when asked), printing at a fixed moment.
template <TFxTipoImpressao Tipo, bool RTC = false>
class DANFeLeiauteTeste : public DANFeTeste {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        if (RTC)
            danfe_.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        danfe_.SetTipoDANFE(Tipo);
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0));
    }
};

}  // namespace dfe::nfe::testing
