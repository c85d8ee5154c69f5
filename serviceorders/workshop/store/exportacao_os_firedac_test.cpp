// The export of both kinds of order to an outgoing note on a real database: the refusals
// (nothing written), the note's header, goods lines and totals against the order, invoicing's
// reading of the stored note, a reopened general order exported again only once its note is
// cancelled, two exports at once and a lost commit answer.
#include "serviceorders/workshop/store/exportacao_os_mecanica_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "invoicing/filling/store/leitura_emissao_nfe.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/exportacao_os_firedac.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/store/retorno_os_geral_firedac.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders {
namespace {

namespace msg = mensagens_exportacao_os;
using Cat = TCategoriaItemOSMecanica;
using platform::db::DbError;
using teste::M;
using teste::Momento;

// Test database holding the master data an export depends on: the company, two tax classes and
// three products. Notas turns the stored notes into one comparable string and LimparTudo clears
// what a test left behind, so the expected strings can count on numbers starting at 1.
class BancoExportacao : public teste::BancoOSGeral {
public:
    explicit BancoExportacao(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoOSGeral(modo) {
        // With EMP_VENDESEMESTOQUE other than 'N', the stock check of the workshop inclusion
        // returns early, so the tests can include orders without arranging balances.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NFSERIE, "
            "EMP_VENDESEMESTOQUE) values (1, 'LOJA', '1', 'S') matching (EMP_IDEMPRESA)");
        for (const char* classe : {"000001", "000002"})
            Exec(
                "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values (?, "
                "'REGRA', '2020-01-01')",
                {QString::fromLatin1(classe)});
        // The three products differ on purpose. 10 is taxed at 18, 11 has rate 0, and 12 is used
        // as a service that must not reach a note. Their units KG, PC and HR also differ from the
        // 'UN' on the order lines, so an expected "KG" shows that the note takes the unit from the
        // product.
        Produto(10, "PASTILHA", "T", "18", "KG", "000001");
        Produto(11, "PECA DE TERCEIRO", "F", "0", "PC", "000002");
        Produto(12, "MAO DE OBRA", "T", "5", "HR", "000001");
    }
    void Produto(int codigo, const char* descricao, const char* situacao, const char* icms,
                 const char* unidade, const char* classe) {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDSITTRIBUTARIA, "
            "PROD_ICMS, PROD_IDUNIDADE, CCLASSTRIB, PROD_QTENTRADAS) values (?, ?, ?, ?, ?, ?, "
            "100)",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(situacao),
             QVariant::fromValue(M(icms)), QString::fromLatin1(unidade),
             QString::fromLatin1(classe)});
    }
    // Renders the headers, then " # ", then the items, both in key order, so that one comparison
    // covers both tables. The casts round to two places: a stored 33.3333 prints as 33.33 and
    // 99.9999 as 100.00. LIST skips nulls and a null operand makes the whole concatenation null,
    // so a row with an empty column vanishes from the text; only the salesperson is replaced by
    // '-'. With no notes the result is just the separator.
    QString Notas() {
        QStringList partes;
        partes << Scalar(
                      "select list(NFS_SERIE || '/' || NFS_IDNFSAIDA || ':' || "
                      "NFS_MODULO_ORIGEM || NFS_IDORIGEM || ':' || NFS_SITUACAO || ':' || "
                      "NFS_IDCLIENTE || ':' || coalesce(NFS_IDVENDEDOR, '-') || ':' || "
                      "cast(NFS_VLRPRODUTO as numeric(18,2)) || '-' || cast(NFS_VLRDESCONTO as "
                      "numeric(18,2)) || '=' || cast(NFS_VLRNOTAFISCAL as numeric(18,2)) || "
                      "':' || cast(NFS_VLRBASEICMS as numeric(18,2)) || ':' || "
                      "cast(NFS_VLRICMS as numeric(18,2)), ' ') from (select * from TBNFSAIDA "
                      "order by NFS_IDNFSAIDA)")
                      .toString();
        partes << Scalar(
                      "select list(NFSI_IDNFSAIDA || '.' || NFSI_IDNFSAIDAITEM || ':' || "
                      "NFSI_IDPRODUTO || ':' || NFSI_IDUNIDADE || ':' || cast(NFSI_QUANTIDADE "
                      "as numeric(18,2)) || 'x' || cast(NFSI_VLRUNITARIO as numeric(18,2)) || "
                      "'-' || cast(NFSI_VLRDESCONTO as numeric(18,2)) || '=' || "
                      "cast(NFSI_VLRTOTAL as numeric(18,2)) || ':' || CCLASSTRIB || ':' || "
                      "cast(NFSI_VLRICMS as numeric(18,2)), ' ') from (select * from "
                      "TBNFSAIDAITEM order by NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM)")
                      .toString();
        return partes.join(QStringLiteral(" # "));
    }
    void LimparTudo() {
        Limpar();
        // The database refuses to delete a closed order, so orders that an export closed are set
        // back to 'A' before the delete.
        Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'A'");
        Exec("delete from TB_ORDEMSERVICO");
        // Items go before the headers they belong to.
        Exec("delete from TBNFSAIDAITEM");
        Exec("delete from TBNFSAIDA");
        Exec("delete from TBCAIXA");
        Exec("delete from TBESTOQUE");
    }
};

// Starts each test from emptied order and note tables and supplies one ready order of each kind.
// Numbers restart with the empty tables, which is why the tests can expect order 1 and note 1.
class ExportacaoTest : public framework::teste::TesteComBanco<BancoExportacao> {
protected:
    void SetUp() override { banco_->LimparTudo(); }
    // The hook is global to the process and serves both kinds of order. Left in place, it would
    // fire in the commits of the next test.
    void TearDown() override { DefinirAntesDeConfirmarOSGeral({}); }
    // Includes a general order and returns its number. Product 10 has a discount of 10 in value,
    // product 11 has none, and the service is present in both variants. With comProdutos false
    // only the service remains, which is the case refused for having no goods.
    int Geral(bool comProdutos = true) {
        TRascunhoOSGeral o = NovoRascunhoOSGeral(Momento(1, 9));
        o.Cliente = 5;
        o.Atendente = 2;
        o.Tecnico = 3;
        if (comProdutos) {
            TProdutoOSGeral p;
            p.Codigo = 10;
            p.Unidade = QStringLiteral("UN");
            p.Quantidade = M("3");
            p.ValorUnitario = M("33.3333");
            p.TipoDesconto = QStringLiteral("V");
            p.TaxaDesconto = M("10");
            // The copy keeps the unit and the discount type; the rate has to be reset to 0 below,
            // or product 11 would inherit the discount of 10.
            TProdutoOSGeral t = p;
            t.Codigo = 11;
            t.Quantidade = M("1");
            t.ValorUnitario = M("5");
            t.TaxaDesconto = M("0");
            o.Produtos = {p, t};
        }
        TServicoOSGeral s;
        s.Codigo = 12;
        s.Quantidade = M("1");
        s.ValorUnitario = M("80");
        o.Servicos = {s};
        return TRepositorioInclusaoOSGeralFireDAC(banco_->Definicao()).Incluir(o, false);
    }
    // Includes a workshop order with one line in each of the three sections. The same item is
    // reused, so the quantity stays 2 throughout and the service keeps the price of 25. No
    // mechanic is set, and the expected header shows '-' for the salesperson.
    int Oficina() {
        TRascunhoOSMecanica o = NovaOSMecanica(Momento(1, 9));
        o.Cliente = 5;
        o.Requisicao = QStringLiteral("R1");
        o.Veiculo.Placa = QStringLiteral("ABC1D23");
        TItemOSMecanica i = NovoItemOSMecanica();
        i.Produto = 10;
        i.Unidade = QStringLiteral("UN");
        i.Quantidade = M("2");
        i.ValorUnitario = M("25");
        o.Secao(Cat::Mercadoria) = {i};
        i.Produto = 12;
        o.Secao(Cat::Servico) = {i};
        i.Produto = 11;
        i.ValorUnitario = M("7.5");
        o.Secao(Cat::MercadoriaTerceiro) = {i};
        return TRepositorioInclusaoOSMecanicaFireDAC(banco_->Definicao()).Incluir(o, false);
    }
    QString Valor(const QString& sql) { return banco_->Scalar(sql).toString(); }
    // Runs f and demands both an error containing mensagem and an unchanged database. The notes,
    // the base fixture's state and the workshop statuses are captured before the call and compared
    // afterwards, so a refusal that leaves a partial write fails too. An exception outside the
    // EErro family is not caught here and fails the test by itself.
    void EsperarRecusa(const std::function<void()>& f, const QString& mensagem,
                       const std::string& nome) {
        const QString antes = banco_->Notas() + banco_->Estado() +
                              Valor("select list(FL_SITUACAO) from TB_ORDEMSERVICO");
        try {
            f();
            ADD_FAILURE() << nome << ": exported";
        } catch (const platform::base::EErro& e) {
            // A containment test lets callers pass just the telling part of a message, such as the
            // end of the one that names the earlier note.
            EXPECT_TRUE(e.Mensagem().contains(mensagem))
                << nome << ": " << e.Mensagem().toStdString();
        }
        EXPECT_EQ((banco_->Notas() + banco_->Estado() +
                   Valor("select list(FL_SITUACAO) from TB_ORDEMSERVICO"))
                      .toStdString(),
                  antes.toStdString())
            << nome;
    }
};

TEST_F(ExportacaoTest, AGeneralOrderBecomesAnOpenNoteOfItsGoods) {
    const int ordem = Geral();
    // The tax is taken on the discounted value: 100.00 - 10.00 = 90.00 at 18 gives 16.20. Product
    // 11 adds 5.00 to the totals but nothing to the base, hence 105.00 - 10.00 = 95.00 in the
    // header against a base of 90.00.
    ExportarOSGeral(banco_->Definicao(), ordem);
    // 3 x 33.3333 = 99.9999 less 10; the third party's good at 5; the service stays out.
    EXPECT_EQ(banco_->Notas().toStdString(),
              "1/1:OSGERAL1:A:5:2:105.00-10.00=95.00:90.00:16.20 # "
              "1.1:10:KG:3.00x33.33-10.00=100.00:000001:16.20 "
              "1.2:11:PC:1.00x5.00-0.00=5.00:000002:0.00");
    // The general order is closed with today's date, judged by the database's own clock; a null or
    // different date would print ERRO.
    EXPECT_EQ(Valor("select SITUACAO || iif(DT_FECHAMENTO = current_date, 'HOJE', 'ERRO') from "
                    "TB_OSGERAL"),
              "FHOJE");
    // Two counts joined as text: "00" means that the export wrote neither stock movements nor cash
    // entries.
    EXPECT_EQ(Valor("select count(*) from TBESTOQUE") + Valor("select count(*) from TBCAIXA"),
              "00");
    // Invoicing reads the stored note as it reads any other.
    invoicing::TLeituraEmissaoNFe leitura(invoicing::TIdentidadeNFSaida::Criar(1, 1),
                                          banco_->Definicao());
    const invoicing::TCabecalhoNFe cab = leitura.LerCabecalho();
    EXPECT_TRUE(cab.Encontrado);
    EXPECT_EQ(cab.CliRazaoSocial, "CLIENTE LIVRE");
    const std::vector<invoicing::TItemNFe> itens = leitura.LerItens();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].IdProdutoInteiro, 10);
    EXPECT_EQ(itens[0].VlDesconto, M("10"));
    EXPECT_EQ(itens[1].Cclasstrib, "000002");
}

TEST_F(ExportacaoTest, RefusedExportsWriteNothing) {
    // The connection definition does not exist, so getting the argument error shows that the
    // number is checked before a connection is attempted.
    for (int numero : {0, -1}) {
        try {
            ExportarOSGeral(QStringLiteral("DefinicaoInexistente"), numero);
            ADD_FAILURE();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), msg::kSelecioneOrdem);
        }
        EXPECT_THROW(ExportarOSMecanica(QStringLiteral("DefinicaoInexistente"), numero),
                     framework::EArgumentException);
    }
    const int ordem = Geral();
    // Any status but 'A' tried here is refused. The update needs no where clause because a single
    // order exists at this point.
    for (const char* situacao : {"E", "F", "C"}) {
        banco_->Exec("update TB_OSGERAL set SITUACAO = ?", {QString::fromLatin1(situacao)});
        EsperarRecusa([&] { ExportarOSGeral(banco_->Definicao(), ordem); }, msg::kNaoAberta,
                      situacao);
    }
    banco_->Exec("update TB_OSGERAL set SITUACAO = 'A'");
    EsperarRecusa([&] { ExportarOSGeral(banco_->Definicao(), 99); }, msg::kNaoEncontrada,
                  "missing");
    // This adds a second order, so the later reads of the status must name order 1.
    const int servicos = Geral(false);
    EsperarRecusa([&] { ExportarOSGeral(banco_->Definicao(), servicos); }, msg::kSemProdutos,
                  "services only");
    // The procedure refuses a second note: rolled back, the order stays open.
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
        "NFS_MODULO_ORIGEM, NFS_IDORIGEM) values (40, 1, 'E', 'OSGERAL', ?)",
        {ordem});
    // Note 40 has status 'E', not 'A', so the refusal is not limited to notes still open. The
    // message must name both the order and the note.
    EsperarRecusa([&] { ExportarOSGeral(banco_->Definicao(), ordem); },
                  QStringLiteral("A ordem de serviço %1 já gerou a nota de saída 40. Cancele ou "
                                 "exclua a nota antes de exportar de novo.")
                      .arg(ordem),
                  "a second note");
    EXPECT_EQ(Valor("select SITUACAO from TB_OSGERAL where ID_OSGERAL = 1"), "A");
}

TEST_F(ExportacaoTest, AReopenedGeneralOrderIsExportedAgainOnlyWithoutItsNote) {
    const int ordem = Geral();
    ExportarOSGeral(banco_->Definicao(), ordem);
    // Reopening sets the order back to 'A' but leaves its note in place. The next export therefore
    // passes the status check and is stopped by the existing note instead.
    RetornarOSGeral(banco_->Definicao(), ordem, QStringLiteral("U"), QStringLiteral("T"));
    EXPECT_EQ(Valor("select SITUACAO from TB_OSGERAL"), "A");
    EsperarRecusa([&] { ExportarOSGeral(banco_->Definicao(), ordem); },
                  QStringLiteral("já gerou a nota de saída 1."), "note still open");
    // Cancelling the note is what frees the order. The cancelled note 1 stays stored and the new
    // export creates note 2.
    banco_->Exec("update TBNFSAIDA set NFS_SITUACAO = 'C'");
    ExportarOSGeral(banco_->Definicao(), ordem);
    EXPECT_EQ(Valor("select list(NFS_IDNFSAIDA || NFS_SITUACAO) from (select * from TBNFSAIDA "
                    "order by 1)"),
              "1C,2A");
}

TEST_F(ExportacaoTest, AWorkshopOrderBecomesAnOpenNoteOfBothGoodsSections) {
    const int ordem = Oficina();
    // Both goods sections enter the note: 2 x 25 = 50.00 of product 10 and 2 x 7.50 = 15.00 of
    // product 11, 65.00 in total. The service, also 2 x 25, is left out. The tax is 18 on 50.00,
    // that is 9.00, since product 11 has rate 0.
    ExportarOSMecanica(banco_->Definicao(), ordem);
    EXPECT_EQ(banco_->Notas().toStdString(),
              "1/1:OSOFICINA1:A:5:-:65.00-0.00=65.00:50.00:9.00 # "
              "1.1:10:KG:2.00x25.00-0.00=50.00:000001:9.00 "
              "1.2:11:PC:2.00x7.50-0.00=15.00:000002:0.00");
    // The '-' in the middle stands for a null closing date: unlike the general order, the workshop
    // order is closed without one. The requisition must survive the export.
    EXPECT_EQ(Valor("select FL_SITUACAO || coalesce(DT_FECHAMENTO, '-') || REQUISICAO from "
                    "TB_ORDEMSERVICO"),
              "F-R1");
    // The first export closed the order, so the repeat is refused for its status before the
    // existing note comes into question.
    EsperarRecusa([&] { ExportarOSMecanica(banco_->Definicao(), ordem); }, msg::kNaoAberta,
                  "closed");
}

TEST_F(ExportacaoTest, TwoExportsAtOnceGiveOneNote) {
    const int ordem = Geral();
    QString segunda;
    // The second export runs inside the hook, when the first has done its writes but not
    // committed. Both share one thread, so the second has to fail at once on the lock: if it
    // waited, the first could never reach its commit.
    DefinirAntesDeConfirmarOSGeral([&] {
        // Cleared first, or the nested export would run this hook again should it reach its own
        // commit.
        DefinirAntesDeConfirmarOSGeral({});
        try {
            ExportarOSGeral(banco_->Definicao(), ordem);
            segunda = QStringLiteral("exported");
        } catch (const platform::db::LockConflictError&) {
            segunda = QStringLiteral("lock");
        }
    });
    ExportarOSGeral(banco_->Definicao(), ordem);
    // An empty value here would mean that the hook never ran.
    EXPECT_EQ(segunda, "lock");
    EXPECT_EQ(Valor("select count(*) from TBNFSAIDA"), "1");
}

TEST_F(ExportacaoTest, ALostCommitAnswerIsIndeterminateForBothKinds) {
    const int geral = Geral();
    const int oficina = Oficina();
    // Imitates a link that drops while the commit is under way. The during-commit mark is what
    // separates an unknown outcome from a plain failure that wrote nothing. The hook stays set for
    // both exports below.
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("link lost"));
        e.SetDuringCommit(true);
        throw e;
    });
    const QString texto = QStringLiteral(
        "Não foi possível confirmar a exportação. Confira a "
        "ordem e a Nota de Saída antes de repetir. link lost");
    try {
        ExportarOSGeral(banco_->Definicao(), geral);
        ADD_FAILURE();
    } catch (const EExportacaoOSGeralIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(), texto);
    }
    // Both kinds give the same text, ending in the driver's own message, but each throws its own
    // exception type, so a caller can tell them apart.
    try {
        ExportarOSMecanica(banco_->Definicao(), oficina);
        ADD_FAILURE();
    } catch (const EExportacaoOSIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(), texto);
    }
}

// The same through the test server, its answer swallowed by the TCP relay: the include of a
// workshop order and the export of each kind.
TEST(ExportacaoServidorTest, CommitsCutByTheRelayAreIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoExportacao banco(testsupport::BancoTeste::Modo::Servidor);
    TRascunhoOSGeral geral = NovoRascunhoOSGeral(Momento(1, 9));
    geral.Cliente = 5;
    geral.Atendente = 2;
    geral.Tecnico = 3;
    TProdutoOSGeral p;
    p.Codigo = 10;
    p.Quantidade = M("1");
    p.ValorUnitario = M("10");
    geral.Produtos = {p};
    // Included over the direct connection, before a relay exists, so that only the steps under
    // test can be cut.
    const int ordem = TRepositorioInclusaoOSGeralFireDAC(banco.Definicao()).Incluir(geral, false);
    TRascunhoOSMecanica oficina = NovaOSMecanica(Momento(1, 9));
    oficina.Cliente = 5;
    oficina.Requisicao = QStringLiteral("R");
    oficina.Veiculo.Placa = QStringLiteral("ABC1D23");
    const std::function<void(const QString&)> passos[] = {
        [&](const QString& d) { TRepositorioInclusaoOSMecanicaFireDAC(d).Incluir(oficina, false); },
        [&](const QString& d) { ExportarOSGeral(d, ordem); },
    };
    // Each step gets a fresh relay, and the definition is registered again under the same name
    // with the new relay's port. The remaining parameters are those of the direct connection.
    for (const auto& passo : passos) {
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao(QStringLiteral("ExportacaoRelay"), via);
        // Armed only just before the commit: the statements pass through normally and it is the
        // commit's answer that gets lost.
        DefinirAntesDeConfirmarOSGeral([&relay] { relay.Armar(); });
        try {
            passo(QStringLiteral("ExportacaoRelay"));
            ADD_FAILURE() << "reported as done";
        } catch (const EInclusaoOSMecanicaIndeterminada& e) {
            // Only the start is compared, because the message ends with the driver's text for the
            // broken link.
            EXPECT_TRUE(e.Mensagem().startsWith(
                "Não foi possível confirmar a inclusão da ordem. Confira a lista antes de "
                "repetir. "));
        } catch (const EExportacaoOSGeralIndeterminada& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(
                "Não foi possível confirmar a exportação. Confira a ordem e a Nota de Saída "
                "antes de repetir. "));
        }
        // The hook holds a reference to this turn's relay, so it must be gone before the relay is
        // destroyed at the end of the loop body.
        DefinirAntesDeConfirmarOSGeral({});
        // Confirms that the link was really cut, so the exception did not come from some other
        // failure.
        EXPECT_TRUE(relay.Cortou());
    }
}

}  // namespace
}  // namespace serviceorders
