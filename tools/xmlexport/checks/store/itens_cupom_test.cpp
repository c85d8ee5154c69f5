/*
 * Exercises the item check against a test database, with coupons written by Cupom and notes built
 * by t::NFCe. Conferir loads the XML, runs the check and returns the reason, which the cases
 * compare as text. The suite shares one database holding products 1 to 3, and each test opens its
 * own connection to it. A new coupon needs an id not used before, since the check reads rows by
 * that id.
 */
#include "tools/xmlexport/checks/store/itens_cupom.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::base::Currency;
using platform::db::Connection;

// The defaults describe a row that agrees with the first item of t::NFCe, so a case sets just the
// fields it is about. The amounts must be text that Currency::Parse accepts, because Cupom
// dereferences its result directly.
struct Item {
    int produto = 1;
    const char* quantidade = "1";
    const char* unitario = "10";
    const char* total = "10";
    const char* situacao = "";
    const char* cancelado = "N";
    int cfop = 5102;
    const char* cst = "102";  // ICMS_CST: the CSOSN under Simples Nacional
};

// One database for the suite; each case writes its coupon's items under its own id.
class ItensCupom : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        Connection c(banco_->Params());
        c.Open();
        // The check resolves the XML's product codes against TBPRODUTO; without these rows it
        // would throw before comparing anything.
        for (int id : {1, 2, 3}) {
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO) values (?)"), {id});
        }
    }
    // Each test's connection dies with its fixture object, before the suite is torn down, so the
    // database outlives them.
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    // The coupon's item rows, items numbered from 1.
    void Cupom(qint64 id, const QList<Item>& itens) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, DFE_MODELO) values (?, 65)"),
            {id});
        int n = 0;
        for (const Item& i : itens) {
            // The braced list is evaluated from left to right, so ++n gives CFI_IDITEM 1, 2, 3 in
            // list order, the order in which the check pairs rows with XML items. Origin, PIS_CST
            // and COFINS_CST are fixed, as no case varies them.
            conexao_->ExecSQL(
                QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                               "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                               "CFI_SITTRIBUTARIA, CFI_CANCELADO, CFOP, ICMS_ORIGEM, ICMS_CST, "
                               "PIS_CST, COFINS_CST) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, "
                               "'07', '07')"),
                {id, ++n, i.produto, QVariant::fromValue(*Currency::Parse(i.quantidade)),
                 QVariant::fromValue(*Currency::Parse(i.unitario)),
                 QVariant::fromValue(*Currency::Parse(i.total)), QString::fromLatin1(i.situacao),
                 QString::fromLatin1(i.cancelado), i.cfop, QString::fromLatin1(i.cst)});
        }
    }
    QString Conferir(const QString& xml, qint64 id, bool* resultado = nullptr) {
        dfe::nfe::TFxNFe nfe;
        // An empty xml leaves the component without a note, which is how a case reaches the
        // check's first refusal.
        if (!xml.isEmpty()) {
            nfe.NotasFiscais().LoadFromString(xml);
        }
        QString motivo;
        const bool ok = ConferirItensCupom(*conexao_, nfe, motivo, id);
        if (resultado) {
            *resultado = ok;
        }
        // Holds for all the cases that come through here: success leaves motivo empty and failure
        // fills it. Most cases can therefore compare the text alone.
        EXPECT_EQ(ok, motivo.isEmpty()) << motivo.toStdString();
        return motivo;
    }
    static testsupport::BancoTeste* banco_;
    std::unique_ptr<Connection> conexao_;
};
testsupport::BancoTeste* ItensCupom::banco_ = nullptr;

TEST_F(ItensCupom, CasosDaConferencia) {
    const QString tres = t::NFCe(3);
    auto item = [](int produto) {
        Item i;
        i.produto = produto;
        return i;
    };
    Cupom(1, {item(1), item(2), item(3)});
    bool ok = false;
    EXPECT_EQ(Conferir(tres, 1, &ok), QString());
    EXPECT_TRUE(ok);

    // The query skips cancelled rows, so two rows remain against three XML items.
    Item cancelado = item(3);
    cancelado.cancelado = "S";
    Cupom(2, {item(1), item(2), cancelado});
    EXPECT_EQ(Conferir(tres, 2), QStringLiteral("Quantidade de itens diferente do XML"));
    EXPECT_EQ(Conferir(QString(), 1), QStringLiteral("XML sem nota para conferir os itens"));

    // Quantity and total both differ: the later check's reason is the one reported.
    Item dobro = item(1);
    dobro.quantidade = "2";
    dobro.total = "20";
    Cupom(3, {dobro, item(2), item(3)});
    EXPECT_EQ(Conferir(tres, 3), QStringLiteral("Total do item divergente no item 1"));

    Item outroProduto = item(3);
    // Row 2 holds product 3 while the XML's item 2 resolves to product 2. The other fields agree,
    // so no later check replaces the product reason.
    Cupom(4, {item(1), outroProduto, item(3)});
    EXPECT_EQ(Conferir(tres, 4), QStringLiteral("Produto do registro difere do XML no item 2"));

    Item unitario = item(1);
    unitario.unitario = "10.0002";
    // The row in position 3 names product 1, so its product differs too; the unit value is checked
    // later and its reason wins. 10.0002 is two raw units from 10, one more than the tolerance
    // allows.
    Cupom(5, {item(1), item(2), unitario});
    EXPECT_EQ(Conferir(tres, 5), QStringLiteral("Valor unitario divergente no item 3"));

    Item cfop = item(1);
    // CFOP is neither a CST nor a VALIQ column, so it is compared as an amount, which explains the
    // wording of the expected reason.
    cfop.cfop = 5405;
    Cupom(6, {cfop, item(2), item(3)});
    EXPECT_EQ(Conferir(tres, 6),
              QStringLiteral("Valor/aliquota tributaria divergente: CFOP no item 1"));

    // Within three centavos the total passes.
    Item centavos = item(1);
    centavos.total = "10.03";
    Cupom(7, {centavos, item(2), item(3)});
    EXPECT_EQ(Conferir(tres, 7), QString());
}

TEST_F(ItensCupom, SituacaoTributariaComparadaQuandoHa) {
    // CST 40 is N and 41 is I under the normal regime.
    const QString normal = t::NFCe(2,
                                   {QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"),
                                    QStringLiteral("<ICMS40><orig>0</orig><CST>41</CST></ICMS40>")},
                                   3);
    Item n;
    n.situacao = "N";
    n.cst = "40";
    Item i;
    i.produto = 2;
    i.situacao = "I";
    // The leading zero is deliberate: read as a number, 041 equals the XML's 41.
    i.cst = "041";
    Cupom(20, {n, i});
    EXPECT_EQ(Conferir(normal, 20), QString());
    // Only the letter changes; the code still matches, so no later check replaces the
    // classification reason.
    Item trocado = i;
    trocado.situacao = "N";
    Cupom(21, {n, trocado});
    EXPECT_EQ(Conferir(normal, 21),
              QStringLiteral("Classificacao tributaria divergente no item 2"));

    // CSOSN 102 without a rate is not compared, whatever the row holds.
    Item qualquer;
    qualquer.situacao = "XX";
    Cupom(22, {qualquer});
    EXPECT_EQ(Conferir(t::NFCe(1), 22), QString());
    // Codes compare as numbers; a missing one fails.
    Item semCst = qualquer;
    // An empty string is not null but fails the conversion to a number, and the check reports that
    // as a divergence.
    semCst.cst = "";
    Cupom(24, {semCst});
    EXPECT_EQ(Conferir(t::NFCe(1), 24),
              QStringLiteral("Codigo tributario divergente: ICMS_CST no item 1"));

    // An item whose product is not registered fails the whole check.
    Cupom(23, {qualquer});
    QString xml = t::NFCe(1);
    // No product has id 77, and SEM GTIN is not searched as a barcode, so no candidate is found.
    xml.replace(QStringLiteral("<cProd>1</cProd>"), QStringLiteral("<cProd>77</cProd>"));
    dfe::nfe::TFxNFe nfe;
    nfe.NotasFiscais().LoadFromString(xml);
    QString motivo;
    try {
        ConferirItensCupom(*conexao_, nfe, motivo, 23);
        // Reached only when nothing was thrown, so a silent return also fails the test.
        ADD_FAILURE() << "accepted";
    } catch (const EExportadorXML& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Produto ausente ou ambiguo para cProd=77 e cEAN=SEM GTIN"));
    }
}

}  // namespace
