/*
 * Checks the label store and the GS1 print data against a real Firebird test database rather than
 * fakes. The fixture clears the labels before a test and hands out a connection, which the writer
 * opens and closes around its work. The cases write through the store and then read the tables
 * directly, so stored values and returned status are checked apart. The print cases first set
 * licence, SIF and EAN rows, because the bar codes are built from those as well as from the label.
 * The last case needs a database server, since it cuts a TCP link at the commit.
 */
#include "products/gs1/store/inclusao_etiqueta_gs1.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using namespace mensagens_gs1;
using S = TSituacaoInclusaoEtiquetaGS1;

// The fixture's database registers under this name and the print query opens its own connection by
// it, so both must use the same definition to see the same rows.
const QString kDefinicaoGS1 = QStringLiteral("EtiquetaGS1Teste");

// Test database with shortcuts that write the GS1 tables directly. They go round the store on
// purpose, to set up states its numbering would not reach quickly, such as a label at the last
// serial.
class BancoGS1 : public teste::BancoProduto {
public:
    BancoGS1() : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoGS1) {}
    // Used by the cut-link case, which needs server mode and a definition name of its own beside
    // the embedded one.
    BancoGS1(testsupport::BancoTeste::Modo modo, const QString& definicao)
        : BancoProduto(modo, definicao) {}
    // Sets the three company values behind the SSCC and the (703s) element. An empty QVariant
    // stores null, which is how the missing-data cases take one of them away.
    void Empresa(const QVariant& licenca, const QVariant& sif, const QVariant& sequencia) {
        Exec(
            "update TBEMPRESA set GS1_LICENCA = :L, GS1_SIF = :S, GS1_SEQ_PROCESSADOR = :Q "
            "where EMP_IDEMPRESA = 1",
            {licenca, sif, sequencia});
    }
    // The multiplier is the number of units the code stands for. The print data take the code with
    // multiplier 1, so a code given with 12 must be passed over.
    void Ean(const QString& codigo, int produto, int multiplicador = 1) {
        Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values (:C, :P, "
            ":M)",
            {codigo, produto, multiplicador});
    }
    // Inserts a label with a chosen key, leaving batch, weights and count unset. Such a row is
    // enough for numbering and SSCC checks; the product must exist because of the foreign key.
    void Etiqueta(int extensao, int serial, int produto) {
        Exec(
            "insert into TB_GS1_LOTES (EXTENSAO, SERIAL_CAIXA, ID_PRODUTO, DTCADASTRO, "
            "DTVALIDADE) values (:E, :S, :P, current_date, current_date + 30)",
            {extensao, serial, produto});
    }
};

// The product id is static, so it outlives the fixture object that googletest builds anew for each
// test, and the product is inserted once.
class InclusaoEtiquetaGS1Test : public framework::teste::TesteComBanco<BancoGS1> {
protected:
    void SetUp() override {
        // The next key follows from the labels already stored, so the tests that expect 0/1 first
        // need an empty table.
        banco_->Exec("delete from TB_GS1_LOTES");
        conexao_ = std::make_unique<Connection>(banco_->Params());
        if (produto_ == 0)
            produto_ = banco_->InserirProduto("COSTELA BOVINA");
    }
    // A complete, valid label that the tests alter in one place. Raw Currency values count
    // ten-thousandths: 8000 is 0.8000, 1234 is 0.1234 and 123450 is 12.3450. Net weight is not
    // gross less tares here, since the store writes the figures as given. Batch 0 asks the store
    // to derive one from the key.
    TDadosInclusaoEtiquetaGS1 Dados(int lote = 0) const {
        TDadosInclusaoEtiquetaGS1 d;
        d.Produto = produto_;
        d.Cadastro = QDate(2026, 12, 28);
        d.Fabricacao = QDate(2026, 12, 20);
        d.Validade = QDate(2027, 1, 19);
        d.TaraCaixa = Currency::FromRaw(8000);
        d.TaraEmbalagem = Currency::FromRaw(1234);
        d.PesoBruto = Currency::FromRaw(130000);
        d.PesoLiquido = Currency::FromRaw(123450);
        d.Lote = lote;
        d.QuantidadeEmbalagem = 12;
        return d;
    }
    std::unique_ptr<Connection> conexao_;
    inline static int produto_ = 0;
};

TEST_F(InclusaoEtiquetaGS1Test, NewLabelsTakeTheNextKeyAndABatchFromItWhenNoneIsGiven) {
    TInclusaoEtiquetaGS1FireDAC gravacao(*conexao_);
    TChaveEtiquetaGS1 chave;
    // Starts with text so that the empty message after the write proves Incluir cleared it.
    QString mensagem = QStringLiteral("old");
    ASSERT_EQ(gravacao.Incluir(Dados(0), chave, mensagem), S::ieGravada) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.isEmpty());
    EXPECT_EQ(chave, (TChaveEtiquetaGS1{0, 1}));
    EXPECT_FALSE(conexao_->IsOpen());
    // Both columns in one read: batch 1 derived from key 0/1, then N for not yet printed.
    EXPECT_EQ(banco_->Scalar("select LOTE || IMPRESSO from TB_GS1_LOTES").toString(), "1N");

    ASSERT_EQ(gravacao.Incluir(Dados(41), chave, mensagem), S::ieGravada);
    EXPECT_EQ(chave, (TChaveEtiquetaGS1{0, 2}));
    EXPECT_EQ(banco_->Scalar("select LOTE from TB_GS1_LOTES where SERIAL_CAIXA = 2").toInt(), 41);

    // After the last serial of an extension comes serial 1 of the next one.
    banco_->Etiqueta(0, 9999999, produto_);
    ASSERT_EQ(gravacao.Incluir(Dados(0), chave, mensagem), S::ieGravada);
    EXPECT_EQ(chave, (TChaveEtiquetaGS1{1, 1}));
    EXPECT_EQ(banco_->Scalar("select LOTE from TB_GS1_LOTES where EXTENSAO = 1").toInt(), 100001);
    // Tares and weights keep their four decimals.
    EXPECT_EQ(
        banco_->Scalar("select cast(TARA_EMB as varchar(20)) from TB_GS1_LOTES where EXTENSAO = 1")
            .toString(),
        "0.1234");
}

TEST_F(InclusaoEtiquetaGS1Test, ChangesAndDeletesNeedTheLabelAsListed) {
    TInclusaoEtiquetaGS1FireDAC gravacao(*conexao_);
    TChaveEtiquetaGS1 chave;
    QString mensagem;
    TDadosInclusaoEtiquetaGS1 original = Dados(7);
    // A null date must compare equal to a null column. With a plain SQL equality the change
    // further down would find no row and be refused.
    original.Fabricacao = QDate();  // stored null, still equal on the next change
    ASSERT_EQ(gravacao.Incluir(original, chave, mensagem), S::ieGravada);
    EXPECT_TRUE(banco_->Scalar("select DTFABRICACAO from TB_GS1_LOTES").isNull());

    // The first change goes from the listed version to this one, so from here on the row matches
    // nova and no longer original.
    TDadosInclusaoEtiquetaGS1 nova = original;
    nova.PesoBruto = Currency::FromRaw(145000);
    nova.Fabricacao = QDate(2026, 12, 21);
    ASSERT_EQ(gravacao.Alterar(chave, original, nova, mensagem), S::ieGravada)
        << mensagem.toStdString();
    EXPECT_EQ(banco_->Scalar("select cast(PESO_BRUTO as varchar(20)) from TB_GS1_LOTES").toString(),
              "14.5000");

    // The list still shows the first version: refused, nothing changed.
    TDadosInclusaoEtiquetaGS1 outra = nova;
    outra.Lote = 99;
    EXPECT_EQ(gravacao.Alterar(chave, original, outra, mensagem), S::ieRejeitada);
    EXPECT_EQ(mensagem, kAlteradaOuRemovida);
    EXPECT_EQ(gravacao.Excluir(chave, original, mensagem), S::ieRejeitada);
    EXPECT_EQ(mensagem, kAlteradaOuRemovida);
    // Still 7 and not 99, so neither the refused change nor the refused delete touched the row.
    EXPECT_EQ(banco_->Scalar("select LOTE from TB_GS1_LOTES").toInt(), 7);
    EXPECT_FALSE(conexao_->IsOpen());

    ASSERT_EQ(gravacao.Excluir(chave, nova, mensagem), S::ieGravada) << mensagem.toStdString();
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_GS1_LOTES").toInt(), 0);
    // Removed meanwhile.
    EXPECT_EQ(gravacao.Alterar(chave, nova, original, mensagem), S::ieRejeitada);
    EXPECT_EQ(mensagem, kAlteradaOuRemovida);
    // Deleting the last label lets its key be given again.
    ASSERT_EQ(gravacao.Incluir(original, chave, mensagem), S::ieGravada);
    // The table is empty again, so numbering starts over at 0/1 instead of going on to 0/2.
    EXPECT_EQ(chave, (TChaveEtiquetaGS1{0, 1}));
}

TEST_F(InclusaoEtiquetaGS1Test, AnotherWorkstationWritingOrAnOpenTransactionRefusesTheWrite) {
    TInclusaoEtiquetaGS1FireDAC gravacao(*conexao_);
    TChaveEtiquetaGS1 chave;
    QString mensagem;
    {
        Connection outra(banco_->Params());
        outra.Open();
        // Plays the other workstation by holding the same table reservation the store asks for. As
        // the store's transaction does not wait, Incluir returns at once with kOutraSessao instead
        // of hanging.
        platform::db::WriteTransaction reserva(outra, {QStringLiteral("TB_GS1_LOTES")});
        reserva.Start();
        EXPECT_EQ(gravacao.Incluir(Dados(), chave, mensagem), S::ieRejeitada);
        EXPECT_EQ(mensagem, kOutraSessao);
        EXPECT_FALSE(conexao_->IsOpen());
        reserva.Rollback();
    }
    conexao_->Open();
    // Here the caller's own connection is in a transaction. The store must refuse with a different
    // message and leave that transaction running, since committing or closing it would decide over
    // work that is not its own.
    conexao_->StartTransaction();
    EXPECT_EQ(gravacao.Incluir(Dados(), chave, mensagem), S::ieRejeitada);
    EXPECT_EQ(mensagem, kConexaoComTransacao);
    EXPECT_TRUE(conexao_->InTransaction());
    conexao_->Rollback();
    // A database refusal comes with its own text and writes nothing.
    TDadosInclusaoEtiquetaGS1 semProduto = Dados();
    // No such product exists, so the insert itself fails on the foreign key and the constraint's
    // name must reach the message.
    semProduto.Produto = 987654;
    EXPECT_EQ(gravacao.Incluir(semProduto, chave, mensagem), S::ieRejeitada);
    EXPECT_TRUE(mensagem.contains(QLatin1String("FK_TB_GS1_LOTES_PRODUTO")))
        << mensagem.toStdString();
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_GS1_LOTES").toInt(), 0);
}

TEST_F(InclusaoEtiquetaGS1Test, PrintDataFollowTheGs1ElementStrings) {
    banco_->Empresa(QStringLiteral("7891234"), QStringLiteral("1234"), 0);
    // The three codes test the choice of GTIN: the first fails its check digit, the second is
    // valid but counts twelve units, and the third, inserted last, is the one to use. Its check
    // digit holds because the weighted sum 135 needs 5 to reach 140.
    banco_->Ean(QStringLiteral("7891234567890"), produto_);      // wrong check digit
    banco_->Ean(QStringLiteral("7891234567888"), produto_, 12);  // a box of twelve
    banco_->Ean(QStringLiteral("7891234567895"), produto_);
    TInclusaoEtiquetaGS1FireDAC gravacao(*conexao_);
    TChaveEtiquetaGS1 chave;
    QString mensagem;
    ASSERT_EQ(gravacao.Incluir(Dados(41), chave, mensagem), S::ieGravada);
    TConsultaImpressaoGS1FireDAC consulta(kDefinicaoGS1);
    const auto d = ConsultarImpressaoEtiquetaGS1(consulta, chave, TModeloImpressaoGS1::miSIF);
    // Extension 0, prefix 7891234, the serial padded to nine digits as 000000001, then check digit
    // 9: the weighted sum is 61, and 9 brings it to 70.
    EXPECT_EQ(d.SSCC, "078912340000000019");
    EXPECT_EQ(d.AI00, "(00)078912340000000019");
    EXPECT_EQ(d.GTIN, "7891234567895");
    EXPECT_EQ(d.AI01, "(01)07891234567895");
    EXPECT_EQ(d.AI11, "(11)261220");
    EXPECT_EQ(d.AI15, "(15)270119");
    EXPECT_EQ(d.AI30, "(30)12");
    // The last digit of 3103 gives the decimals, so 12.345 kg becomes 012345 in six digits. The
    // gross weight 13.000 turns into 013000 in the same way.
    EXPECT_EQ(d.AI310N, "(3103)012345");
    EXPECT_EQ(d.AI330N, "(3303)013000");
    // The processing sequence 0 is the last digit of 7030, and the SIF 1234 ends the value.
    EXPECT_EQ(d.AI703S, "(7030)0761234");
    EXPECT_EQ(d.Barras1, "(01)07891234567895(3103)012345(3303)013000(30)12");
    EXPECT_EQ(d.Barras2, "(11)261220(15)270119(10)41(7030)0761234");
    EXPECT_EQ(d.Barras3, d.AI00);
    EXPECT_EQ(d.Legivel1, d.Barras1);
    EXPECT_EQ(d.Lote, "41");
    EXPECT_EQ(d.Empresa, "EMPRESA TESTE");
    EXPECT_EQ(d.Produto, "COSTELA BOVINA");
    EXPECT_EQ(d.PesoLiquido, Currency::FromRaw(123450));
    EXPECT_EQ(d.Quantidade, 12);
    EXPECT_EQ(d.Fabricacao, QDate(2026, 12, 20));
    EXPECT_TRUE(d.DataMatrix.isEmpty());

    const auto r =
        ConsultarImpressaoEtiquetaGS1(consulta, chave, TModeloImpressaoGS1::miRastreabilidade);
    // Character 29 is the group separator. It opens the symbol and then closes the batch and the
    // count, whose lengths vary; the fixed-length elements before them follow one another without
    // it.
    const QChar gs(29);
    EXPECT_EQ(r.DataMatrix, gs +
                                QStringLiteral("0107891234567895310301234533030130001126122015"
                                               "27011910") +
                                QStringLiteral("41") + gs + QStringLiteral("3012") + gs +
                                QStringLiteral("70300761234"));
    EXPECT_TRUE(r.AI15.isEmpty());  // the traceability procedure has no (15) column
    // This readable line leaves out the gross weight element (3303), while the two after it equal
    // the usual second and third codes.
    EXPECT_EQ(r.CarrefourLegivel1, "(01)07891234567895(3103)012345(30)12");
    EXPECT_EQ(r.CarrefourLegivel2, d.Barras2);
    EXPECT_EQ(r.CarrefourLegivel3, d.AI00);

    // The SSCC of other keys and prefixes: the serial fills what the prefix leaves.
    banco_->Etiqueta(2, 345, produto_);
    // These labels are read through Consultar directly, as they have no weights or batch. The
    // seven-digit prefix leaves nine places for serial 345; the ten-digit prefix below leaves six,
    // giving 000345 and check digit 6.
    EXPECT_EQ(consulta.Consultar({2, 345}, false).SSCC, "278912340000003458");
    banco_->Empresa(QStringLiteral("7891234567"), QStringLiteral("1234"), 0);
    EXPECT_EQ(consulta.Consultar({2, 345}, false).SSCC, "278912345670003456");
    EXPECT_THROW(consulta.Consultar({5, 5}, false), framework::EInvalidOpException);
}

TEST_F(InclusaoEtiquetaGS1Test, MissingDataLeaveTheirBarCodeEmptyWithItsMessage) {
    banco_->Ean(QStringLiteral("7891234567895"), produto_);
    const int semGtin = banco_->InserirProduto("SEM GTIN");
    banco_->Ean(QStringLiteral("789123456789"), semGtin);  // 12 digits, wrong check digit
    // One fault per case: company values go in through Empresa, and mexer then spoils the
    // otherwise valid label. The expected message names the bar code that the missing value
    // belongs to.
    struct Caso {
        const char* nome;
        QVariant licenca;
        QVariant sif;
        QVariant sequencia;
        std::function<void(TDadosInclusaoEtiquetaGS1&)> mexer;
        QString erro;
    };
    const auto nada = [](TDadosInclusaoEtiquetaGS1&) {};
    const Caso casos[] = {
        {"no licence", QVariant(), "1234", 0, nada, kConfiraBarras3},
        {"licence with a letter", "78912A4", "1234", 0, nada, kConfiraBarras3},
        {"no GTIN", "7891234", "1234", 0, [&](auto& d) { d.Produto = semGtin; }, kConfiraBarras1},
        {"no net weight", "7891234", "1234", 0, [](auto& d) { d.PesoLiquido = {}; },
         kConfiraBarras1},
        {"gross weight too large", "7891234", "1234", 0,
         [](auto& d) { d.PesoBruto = Currency::FromInt(1000); }, kConfiraBarras1},
        {"no count", "7891234", "1234", 0, [](auto& d) { d.QuantidadeEmbalagem = 0; },
         kConfiraBarras1},
        {"no manufacturing date", "7891234", "1234", 0, [](auto& d) { d.Fabricacao = {}; },
         kConfiraBarras2},
        {"no SIF", "7891234", QVariant(), 0, nada, kConfiraBarras2},
        {"no processing sequence", "7891234", "1234", QVariant(), nada, kConfiraBarras2},
    };
    TInclusaoEtiquetaGS1FireDAC gravacao(*conexao_);
    TConsultaImpressaoGS1FireDAC consulta(kDefinicaoGS1);
    for (const auto& c : casos) {
        banco_->Exec("delete from TB_GS1_LOTES");
        banco_->Empresa(c.licenca, c.sif, c.sequencia);
        TDadosInclusaoEtiquetaGS1 d = Dados(3);
        c.mexer(d);
        TChaveEtiquetaGS1 chave;
        QString mensagem;
        ASSERT_EQ(gravacao.Incluir(d, chave, mensagem), S::ieGravada) << c.nome;
        // The write itself accepts these labels. The gap shows when print data are asked for, and
        // reaching ADD_FAILURE means a label with an empty bar code would have gone to the
        // printer.
        try {
            ConsultarImpressaoEtiquetaGS1(consulta, chave, TModeloImpressaoGS1::miPersonalizada);
            ADD_FAILURE() << c.nome;
        } catch (const framework::EInvalidOpException& e) {
            EXPECT_EQ(e.Mensagem(), c.erro) << c.nome;
        }
    }
    // An extension above 9, or a prefix and serial longer than 16 digits, have no SSCC.
    banco_->Empresa(QStringLiteral("7891234567"), QStringLiteral("1234"), 0);
    banco_->Etiqueta(10, 1, produto_);
    banco_->Etiqueta(0, 9999999, produto_);
    banco_->Etiqueta(0, 999999, produto_);
    // Consultar returns the empty code without throwing, so the limits can be checked one by one.
    // With the ten-digit prefix, serial 9999999 makes 17 digits and has no SSCC, while 999999
    // makes exactly 16 and fills all 18 places.
    EXPECT_TRUE(consulta.Consultar({10, 1}, false).Barras3.isEmpty());
    EXPECT_TRUE(consulta.Consultar({0, 9999999}, false).Barras3.isEmpty());
    EXPECT_EQ(consulta.Consultar({0, 999999}, false).SSCC.size(), 18);
}

TEST(InclusaoEtiquetaGS1ServidorTest, ACommitCutOffIsIndeterminateWithTheAssignedKey) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoGS1 banco(testsupport::BancoTeste::Modo::Servidor, QStringLiteral("EtiquetaGS1Servidor"));
    const int produto = banco.InserirProduto("CORTADO");
    // Seeds serial 6 so that the key expected below, 0/7, can have come only from the numbering.
    banco.Etiqueta(0, 6, produto);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    Connection conexao(viaRelay);
    TInclusaoEtiquetaGS1FireDAC gravacao(conexao);
    // The hook arms the relay right before the commit, so the key is read and the row inserted
    // over a working link and the commit alone is left in doubt. Arming it earlier would give a
    // plain refusal instead.
    gravacao.DefinirAntesDeConfirmar([&] { relay.Armar(); });
    TDadosInclusaoEtiquetaGS1 d;
    d.Produto = produto;
    d.Cadastro = d.Validade = QDate::currentDate();
    TChaveEtiquetaGS1 chave;
    QString mensagem;
    EXPECT_EQ(gravacao.Incluir(d, chave, mensagem), S::ieIndeterminada);
    EXPECT_TRUE(mensagem.startsWith(kSemConfirmacao)) << mensagem.toStdString();
    // The key must come back even without a confirmed commit, since the user needs it to look up
    // whether the label was stored.
    EXPECT_EQ(chave, (TChaveEtiquetaGS1{0, 7}));
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(conexao.IsOpen());
}

}  // namespace
}  // namespace products
