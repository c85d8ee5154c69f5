// The general order writer on a real database: what an include stores, each refusal of the
// include and of the edit leaving the database as it was, the frozen linked payments, the
// details left out, an unchanged order saved again, two writers at once and a lost commit.
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders {
namespace {

namespace msg = mensagens_gravacao_os_geral;
using platform::db::DbError;
using teste::M;
using teste::Momento;

// Baseline draft with one or more rows in each detail list, so a test changes just the field it is
// about. Its amounts need not balance: the product comes to 18, the installments add up to 18, and
// the card (5) and cheque (3) come on top, yet the include accepts it.
TRascunhoOSGeral OrdemBase() {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(Momento(1, 9, 30, 125));
    o.Cliente = 5;
    o.Atendente = 2;
    o.Tecnico = 3;
    o.APrazo = QStringLiteral("S");
    o.Observacao = QString::fromUtf8("TROCAR PEÇA");
    TProdutoOSGeral p;
    p.Codigo = 10;
    p.Unidade = QStringLiteral("UN");
    p.Usuario = 3;
    // Gross is 2 x 10 = 20; the 10 % discount takes 2 and leaves 18. The refusal cases below rely
    // on this gross of 20.
    p.Quantidade = M("2");
    p.ValorUnitario = M("10");
    p.TipoDesconto = QStringLiteral("P");
    p.TaxaDesconto = M("10");
    o.Produtos = {p};
    TServicoOSGeral s;
    s.Codigo = 20;
    s.Unidade = QStringLiteral("HR");
    s.Usuario = 3;
    // One unit at price zero is a valid line: it is stored with total 0.0000, not refused as an
    // invalid total.
    s.Quantidade = M("1");
    s.ValorUnitario = M("0");
    o.Servicos = {s};
    TObjetoOSGeral b;
    b.Codigo = 1;
    b.Problema = QStringLiteral("NAO LIGA");
    b.Entrada = Momento(1, 9);
    o.Objetos = {b};
    TDuplicataOSGeral d1;
    // The codes 7, 9 and 0 of the three installments do not match their positions. The include
    // stores them as 1, 2 and 3, which shows that it ignores the codes in the draft.
    d1.Codigo = 7;
    d1.Numero = QStringLiteral("OS000000000/01");
    d1.AVista = QStringLiteral("N");
    d1.Agrupa = QStringLiteral("N");
    d1.Situacao = QStringLiteral("A");
    d1.Vencimento = Momento(30, 0);
    d1.Valor = M("10");
    TDuplicataOSGeral d2 = d1;
    d2.Codigo = 9;
    d2.Numero = QStringLiteral("MINHA-2");
    d2.Valor = M("8");
    TDuplicataOSGeral d3 = d1;
    d3.Codigo = 0;
    d3.Numero.clear();
    d3.Valor = M("0");
    o.Duplicatas = {d1, d2, d3};
    TCartaoOSGeral k;
    k.Cartao = 1;
    k.Emissao = Momento(1, 0);
    // 1899-12-30 is day zero of TDateTime, so the value is the bare fraction of a day for 14:05:09
    // and compares equal to a time read back without a date.
    k.Hora = platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), QTime(14, 5, 9));
    k.Vencimento = Momento(30, 0);
    k.NSU = QStringLiteral("123456");
    k.Valor = M("5");
    o.Cartoes = {k};
    TChequeOSGeral h;
    h.Banco = 1;
    h.Agencia = QStringLiteral("1234");
    h.Conta = QStringLiteral("55555-5");
    h.Numero = QStringLiteral("000101");
    h.Vencimento = Momento(20, 0);
    h.Valor = M("3");
    o.Cheques = {h};
    TDeslocamentoOSGeral l;
    l.Inicio = Momento(2, 8);
    l.Fim = Momento(2, 8);
    l.KmInicio = 100;
    l.Placa = QStringLiteral("ABC1D23");
    o.Deslocamentos = {l};
    return o;
}

// Shared ground for the tests: the order tables start from the same state and the writer always
// goes to the suite's own definition. The hook that runs before a commit lives outside the
// repository objects, so it has to be cleared here too.
class InclusaoOSGeralTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    void SetUp() override { banco_->Limpar(); }
    // A hook left behind by a failed test would otherwise fire in the next test's commit, with
    // references to locals that no longer exist.
    void TearDown() override { DefinirAntesDeConfirmarOSGeral({}); }
    // A new repository on each call carries nothing over from an earlier one; what two calls share
    // is the database and the hook.
    TRepositorioInclusaoOSGeralFireDAC Repositorio() {
        return TRepositorioInclusaoOSGeralFireDAC(banco_->Definicao());
    }
    int Incluir(const TRascunhoOSGeral& o, bool supervisor = false) {
        return Repositorio().Incluir(o, supervisor);
    }
    // Reads the order back into an empty draft, so a check sees what the database holds and not
    // what the test passed in.
    TRascunhoOSGeral Ler(int codigo) {
        TRascunhoOSGeral o;
        LerOSGeral(banco_->Definicao(), codigo, o);
        return o;
    }
    // Gives a single value as text. Concatenating a null in SQL makes the whole result null, which
    // is why the nullable columns in the queries go through coalesce.
    QString Valor(const QString& sql, const QVariantList& v = {}) {
        return banco_->Scalar(sql, v).toString();
    }
};

TEST_F(InclusaoOSGeralTest, AnIncludeStoresTheOrderAsRecorded) {
    TRascunhoOSGeral o = OrdemBase();
    // The draft claims another situation, but the row must still come out as "A": an include never
    // takes the situation from its caller.
    o.Situacao = QStringLiteral("F");
    EXPECT_EQ(Incluir(o), 1);
    EXPECT_EQ(Valor("select SITUACAO || '|' || APRAZO || '|' || ID_CLIENTE || '|' || "
                    "coalesce(ID_PARCELAMENTO, -1) || '|' || OBSERVACAO from TB_OSGERAL"),
              QString::fromUtf8("A|S|5|-1|TROCAR PEÇA"));
    // "P": 10 % of 2 x 10.
    EXPECT_EQ(Valor("select VL_DESCONTO || '|' || VL_TOTAL from TB_OSGERAL_ITEM"),
              "2.0000|18.0000");
    EXPECT_EQ(Valor("select cast(VL_TOTAL as varchar(20)) from TB_OSGERAL_SERVICO"), "0.0000");
    // An end equal to the start is no end.
    EXPECT_EQ(Valor("select coalesce(cast(DT_FIM as varchar(30)), 'NULO') from "
                    "TB_OSGERAL_DESLOCAMENTO"),
              "NULO");
    // Payments keyed by position; a number made before the order had one, or none, gets the
    // order's; a typed number stays.
    EXPECT_EQ(Valor("select list(ID_DUPLICATA || '=' || NUMERO_DOCUMENTO, ' ') from (select * "
                    "from TB_OSGERAL_COBRANCA order by ID_DUPLICATA)"),
              "1=OS000000001/01 2=MINHA-2 3=OS000000001/03");
    // The card's key is its position in the list, 1, and the time column keeps the time of day
    // alone.
    EXPECT_EQ(Valor("select ID_PARCELA || '|' || HR_EMISSAO from TB_OSGERAL_CARTAO"),
              "1|14:05:09.0000");
    EXPECT_EQ(Valor("select ID_PARCELA from TB_OSGERAL_CHEQUE"), "1");

    // These moments are compared for exact equality, without a tolerance, so the round trip
    // through the database may not shift them at all.
    const TRascunhoOSGeral lida = Ler(1);
    EXPECT_EQ(lida.Cadastro, o.Cadastro);
    EXPECT_EQ(lida.Entrada, o.Entrada);
    EXPECT_EQ(lida.Deslocamentos.at(0).Inicio, o.Deslocamentos.at(0).Inicio);
    EXPECT_EQ(lida.Cartoes.at(0).Hora, o.Cartoes.at(0).Hora);
    // OrdemBase never sets this text; reading the order brings it from the register of the
    // customer's objects.
    EXPECT_EQ(lida.Objetos.at(0).Descricao, "OBJETO 1");

    // The next number follows the highest; order 123 numbers its installments with 123.
    banco_->Exec("insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE) values (122, 5)");
    TRascunhoOSGeral segunda = OrdemBase();
    // This number was made with a zero order number, so it is rewritten: position 2 of order 123
    // becomes OS000000123/02. The typed "MINHA-2" in the first order was left alone.
    segunda.Duplicatas[1].Numero = QStringLiteral("OS000000000/02");
    EXPECT_EQ(Incluir(segunda), 123);
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO from TB_OSGERAL_COBRANCA where ID_OSGERAL = 123 "
                    "and ID_DUPLICATA = 2"),
              "OS000000123/02");
}

// One table of refusals: each leaves the database as it was.
struct CasoRecusa {
    const char* nome;
    // True sends the draft through Editar against an order already stored; false sends it through
    // Incluir on a cleared database.
    bool edicao;
    // Runs before the snapshot and may change the database, the draft or both. For an edit the
    // draft is already loaded by then, so a change made here in the database is one the draft does
    // not know of.
    std::function<void(teste::BancoOSGeral&, TRascunhoOSGeral&)> preparar;
    // The exact text expected, so a case that is refused for another reason fails.
    QString mensagem;
};

TEST_F(InclusaoOSGeralTest, RefusalsLeaveTheDatabaseAsItWas) {
    // Builds the preparar of a discount case. The inner lambda copies the two pointers, which stay
    // valid because the callers pass string literals.
    const auto produto = [](const char* tipo, const char* taxa) {
        return [=](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
            o.Produtos[0].TipoDesconto = QString::fromLatin1(tipo);
            o.Produtos[0].TaxaDesconto = M(taxa);
        };
    };
    // Against the gross of 20, a value discount of 25 would go below zero, and one of 20 would
    // leave nothing; both are refused. The type " V " must count as "V" despite its spaces: read
    // as a percentage, 20 would take 4 and leave a valid 16.
    const CasoRecusa casos[] = {
        {"a value discount above the gross", false, produto("V", "25"), msg::kValorInvalido},
        {"a value discount of the whole gross", true, produto(" V ", "20"), msg::kValorInvalido},
        {"a leg ending before its start", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
             // A TDateTime counts in days, so 1.0 / 24 puts the end one hour before the start. An
             // end equal to the start would pass, as no end.
             o.Deslocamentos[0].Fim = o.Deslocamentos[0].Inicio - 1.0 / 24;
         },
         msg::kDataFinalMenor},
        {"a leg without a start", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
             o.Deslocamentos.append(TDeslocamentoOSGeral());
         },
         msg::kSemDataInicial},
        {"a leg without a start, edited", true,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
             o.Deslocamentos.append(TDeslocamentoOSGeral());
             // A negative moment counts as a missing start as well, just like that of a leg left
             // at its defaults.
             o.Deslocamentos.last().Inicio = -2;
         },
         msg::kSemDataInicial},
        {"repeated products on include", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Produtos.append(o.Produtos[0]); },
         msg::kRepetidos},
        {"repeated legs on include", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
             o.Deslocamentos.append(o.Deslocamentos[0]);
         },
         msg::kRepetidos},
        {"repeated services on edit", true,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Servicos.append(o.Servicos[0]); },
         msg::kRepetidos},
        {"repeated cheques on edit", true,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Cheques.append(o.Cheques[0]); },
         msg::kRepetidos},
        {"a restricted customer", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Cliente = 6; }, msg::kClienteRestrito},
        {"a customer without situation", false,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral& o) {
             // The upsert works whether or not customer 12 is already there. A null situation is
             // treated like a restriction, since only "L" is free.
             b.Exec(
                 "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                 "CLI_SITUACAO) values (12, 'SEM SITUACAO', null) matching (CLI_IDCLIENTE)");
             o.Cliente = 12;
         },
         msg::kClienteRestrito},
        {"a missing customer", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Cliente = 99; },
         msg::kClienteNaoEncontrado},
        {"a missing customer, edited", true,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Cliente = 99; },
         msg::kClienteNaoEncontrado},
        {"an installment on the spot and grouped", false,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) {
             o.Duplicatas[0].AVista = QStringLiteral("S");
             o.Duplicatas[0].Agrupa = QStringLiteral("S");
         },
         msg::kAVistaAgrupada},
        {"an installment without a key, edited", true,
         [](teste::BancoOSGeral&, TRascunhoOSGeral& o) { o.Cartoes.append(TCartaoOSGeral()); },
         msg::kChaveInvalida},
        {"the stored copy changed in a detail's date", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral&) {
             // Moves a due date after the draft was loaded. No link is set, so the loop keeps the
             // older copy as the original and the writer must notice the difference in a detail
             // row, not just in the head.
             b.Exec(
                 "update TB_OSGERAL_COBRANCA set DT_VENCIMENTO = DT_VENCIMENTO + 1 where "
                 "ID_DUPLICATA = 2");
         },
         msg::kAlterada},
        {"the stored copy changed by a millisecond", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral&) {
             b.Exec("update TB_OSGERAL set DT_ENTRADA = dateadd(1 millisecond to DT_ENTRADA)");
         },
         msg::kAlterada},
        {"a closed order", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral&) {
             b.Exec("update TB_OSGERAL set SITUACAO = 'F'");
         },
         msg::kNaoAberta},
        {"a linked installment changed", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral& o) {
             b.Exec("update TB_OSGERAL_COBRANCA set ID_RECEBER = 77 where ID_DUPLICATA = 1");
             // The draft carries the same link as the row, so the changed value (10 to 11) is the
             // one difference left to refuse.
             o.Duplicatas[0].Titulo = 77;
             o.Duplicatas[0].Valor = M("11");
         },
         msg::kVinculadoAlterado},
        {"a linked card dropped", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral& o) {
             b.Exec("update TB_OSGERAL_CARTAO set ID_CARTAOCONTROLE = 5");
             o.Cartoes.clear();
         },
         msg::kVinculadoRemovido},
        {"a linked cheque unlinked", true,
         [](teste::BancoOSGeral& b, TRascunhoOSGeral& o) {
             b.Exec("update TB_OSGERAL_CHEQUE set CHR_IDCHEQUEREC = 4");
             // The cheque is still in the list but without its link. That is reported as a removed
             // payment, not as a changed one.
             o.Cheques[0].Recebimento = 0;
         },
         msg::kVinculadoRemovido},
    };
    for (const CasoRecusa& c : casos) {
        // Clearing per case also restarts the numbering, so the order under edit is always 1, as
        // the reload below expects.
        banco_->Limpar();
        TRascunhoOSGeral original;
        TRascunhoOSGeral dados = OrdemBase();
        if (c.edicao) {
            // The draft comes from the database and not from OrdemBase, because an edit needs the
            // stored keys and the totals the include worked out.
            original = Ler(Incluir(OrdemBase()));
            dados = original;
            // The links are set in the database before the editor loaded the order.
            c.preparar(*banco_, dados);
            // Reloads after preparar to see whether it set a link. Each list still has its first
            // row, as no case deletes rows from the database.
            const TRascunhoOSGeral recarregada = Ler(1);
            const bool linkou = recarregada.Duplicatas[0].Titulo ||
                                recarregada.Cartoes[0].Controle ||
                                recarregada.Cheques[0].Recebimento;
            // With a link set, the reloaded order becomes the original; otherwise the edit would
            // stop at kAlterada before the rule on linked payments. In the other cases the older
            // copy must stay, or a change in the database would go unnoticed.
            if (linkou)
                original = recarregada;
        } else {
            c.preparar(*banco_, dados);
        }
        // Taken after preparar, so that the changes a case makes itself are not counted against
        // the writer.
        const QString antes = banco_->Estado();
        try {
            if (c.edicao)
                Repositorio().Editar(original, dados, false);
            else
                Incluir(dados);
            ADD_FAILURE() << c.nome << ": stored";
        } catch (const DbError& e) {
            // Other exception types are not caught here and fail the test.
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
        EXPECT_EQ(banco_->Estado().toStdString(), antes.toStdString()) << c.nome;
        EXPECT_EQ(banco_->Exclusoes(), "") << c.nome;
    }
}

TEST_F(InclusaoOSGeralTest, ARestrictedCustomerPassesWithASupervisor) {
    TRascunhoOSGeral o = OrdemBase();
    o.Cliente = 6;
    EXPECT_EQ(Incluir(o, true), 1);
    TRascunhoOSGeral original = Ler(1);
    TRascunhoOSGeral editada = original;
    editada.Observacao = QStringLiteral("OUTRA");
    // The supervisor's confirmation at the include does not carry over: an edit of the same order
    // needs its own. The refused attempt stores nothing, so the next line can still use the same
    // original.
    EXPECT_THROW(Repositorio().Editar(original, editada, false), DbError);
    Repositorio().Editar(original, editada, true);
    EXPECT_EQ(Ler(1).Observacao, "OUTRA");
}

TEST_F(InclusaoOSGeralTest, AnEditWritesTheChangesAndDeletesWhatWasLeftOut) {
    Incluir(OrdemBase());
    const TRascunhoOSGeral original = Ler(1);
    // Only the object's register changed: the loaded copy still counts as the stored one.
    banco_->Exec(
        "update TB_CLIENTE_OBJETO set DESCRICAO = 'RENOMEADO' where ID_CLIENTE_OBJETO = 1");
    banco_->Exec("update TB_OSGERAL_COBRANCA set ID_RECEBER = 50 where ID_DUPLICATA = 2");
    TRascunhoOSGeral carregada = original;
    // Mirrors the link just set in the database. Without it the loaded copy would differ from the
    // stored order and the edit would be refused.
    carregada.Duplicatas[1].Titulo = 50;

    TRascunhoOSGeral editada = carregada;
    editada.Cliente = 5;
    // Ignored like the situation of an include: the order must still read "A" afterwards.
    editada.Situacao = QStringLiteral("C");
    editada.Entrada = Momento(3, 10);
    editada.Produtos[0].Quantidade = M("3");
    TProdutoOSGeral outro = editada.Produtos[0];
    // Same product line with another code, which is enough for the two not to count as repeated.
    outro.Codigo = 11;
    editada.Produtos.append(outro);
    editada.Servicos.clear();
    editada.Duplicatas[0].Valor = M("12");  // unlinked: changed
    editada.Duplicatas.removeAt(2);         // unlinked: dropped
    // A leg is found by its start, so moving the start from 8:00 to 7:00 deletes the old row and
    // inserts a new one. That is why the leg table is among the deletions below.
    editada.Deslocamentos[0].Inicio = Momento(2, 7);
    // The editor's copy of the object is stale in its description only.
    Repositorio().Editar(carregada, editada, false);

    const TRascunhoOSGeral lida = Ler(1);
    EXPECT_EQ(lida.Situacao, "A");
    EXPECT_EQ(lida.Entrada, Momento(3, 10));
    EXPECT_EQ(lida.Cadastro, original.Cadastro);
    ASSERT_EQ(lida.Produtos.size(), 2);
    // 3 x 10 = 30, less 10 % = 27. The draft still held the total for two units, so the writer
    // works out total and discount itself.
    EXPECT_EQ(lida.Produtos[0].Total, M("27"));
    EXPECT_EQ(lida.Produtos[0].Desconto, M("3"));
    EXPECT_EQ(lida.Produtos[1].Codigo, 11);
    EXPECT_TRUE(lida.Servicos.isEmpty());
    ASSERT_EQ(lida.Duplicatas.size(), 2);
    EXPECT_EQ(lida.Duplicatas[0].Valor, M("12"));
    EXPECT_EQ(lida.Duplicatas[1].Titulo, 50);
    EXPECT_EQ(lida.Objetos[0].Descricao, "RENOMEADO");
    ASSERT_EQ(lida.Deslocamentos.size(), 1);
    EXPECT_EQ(lida.Deslocamentos[0].Inicio, Momento(2, 7));
    // One table for each loss: the third installment, the moved leg and the cleared service. The
    // changed product is missing from the list because its row is updated in place.
    EXPECT_EQ(banco_->Exclusoes(),
              "TB_OSGERAL_COBRANCA TB_OSGERAL_DESLOCAMENTO TB_OSGERAL_SERVICO");
}

TEST_F(InclusaoOSGeralTest, AnUnchangedOrderSavedAgainLeavesEveryRow) {
    Incluir(OrdemBase());
    // A start with Firebird's fourth decimal, which milliseconds cannot hold.
    banco_->Exec(
        "insert into TB_OSGERAL_DESLOCAMENTO (ID_OSGERAL, DT_INICIO, KM_INICIO, KM_FIM, "
        "CAR_PLACA) values (1, '2026-04-05 08:00:00.1234', 7, 0, '')");
    const QString antes = banco_->Estado();
    const TRascunhoOSGeral original = Ler(1);
    // The same copy is both original and new order. The leg inserted above is read back with its
    // start rounded, yet its row must be found and neither deleted nor rewritten with the shorter
    // value.
    Repositorio().Editar(original, original, false);
    EXPECT_EQ(banco_->Estado().toStdString(), antes.toStdString());
    // Equal contents alone would not rule out rows deleted and inserted again; the empty list of
    // deletions does.
    EXPECT_EQ(banco_->Exclusoes(), "");
    EXPECT_TRUE(RascunhosOSGeralIguais(Ler(1), original));
}

// Through the editor's tables, as the editor saves it.
TEST_F(InclusaoOSGeralTest, AnUnchangedOrderFromTheEditorsTablesLeavesEveryRow) {
    TRascunhoOSGeral base = OrdemBase();
    // An end after the start, so it is really stored and its last milliseconds have to survive the
    // editor's tables.
    base.Deslocamentos[0].Fim = Momento(2, 10, 59, 999);
    Incluir(base);
    const QString antes = banco_->Estado();
    const TRascunhoOSGeral original = Ler(1);
    platform::db::MemoryTable t[8];
    const TCachesOSGeral tabelas{t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
    CarregarCachesOSGeral(original, tabelas);
    // Filled from the tables alone, so whatever they lose or round shows up as a difference from
    // the original when the edit is saved.
    TRascunhoOSGeral editada;
    LerCachesOSGeral(tabelas, editada);
    Repositorio().Editar(original, editada, false);
    EXPECT_EQ(banco_->Estado().toStdString(), antes.toStdString());
    EXPECT_EQ(banco_->Exclusoes(), "");
}

TEST_F(InclusaoOSGeralTest, TwoIncludesAtOnceGiveOneOrder) {
    QString erro;
    // The hook runs inside the first include, after its writes and before its commit. The second
    // include therefore meets the reservation while it is still held, without needing a thread.
    DefinirAntesDeConfirmarOSGeral([&] {
        // Cleared first, so that a nested include which did reach its commit would not run the
        // hook again.
        DefinirAntesDeConfirmarOSGeral({});
        try {
            Incluir(OrdemBase());
            erro = QStringLiteral("stored");
        } catch (const platform::db::LockConflictError& e) {
            erro = QStringLiteral("lock");
        }
    });
    // The outer include goes on to commit although the nested one failed, and keeps number 1.
    EXPECT_EQ(Incluir(OrdemBase()), 1);
    EXPECT_EQ(erro, "lock");
    EXPECT_EQ(Valor("select count(*) from TB_OSGERAL"), "1");
    EXPECT_EQ(Valor("select count(*) from TB_OSGERAL_ITEM"), "1");
}

TEST_F(InclusaoOSGeralTest, OfTwoEditsOfOneOrderTheSecondIsRefused) {
    Incluir(OrdemBase());
    const TRascunhoOSGeral original = Ler(1);
    TRascunhoOSGeral primeira = original;
    primeira.Observacao = QStringLiteral("PRIMEIRA");
    TRascunhoOSGeral segunda = original;
    segunda.Observacao = QStringLiteral("SEGUNDA");
    // At once: the row lock refuses the second at once.
    QString erro;
    // The second edit starts while the first still holds the head row locked, with the same
    // original as the first.
    DefinirAntesDeConfirmarOSGeral([&] {
        DefinirAntesDeConfirmarOSGeral({});
        try {
            Repositorio().Editar(original, segunda, false);
            erro = QStringLiteral("stored");
        } catch (const platform::db::LockConflictError& e) {
            // In the system's words, never the engine's.
            erro = QStringLiteral("lock: ") + e.Mensagem();
        }
    });
    Repositorio().Editar(original, primeira, false);
    EXPECT_EQ(erro, QStringLiteral("lock: ") + msg::kAlterada);
    // Afterwards: the stored order is no longer the one the second editor loaded.
    try {
        // The first edit is committed by now, so no lock is in the way. The refusal comes from the
        // comparison: the stored note is "PRIMEIRA", while this original still has the text from
        // OrdemBase.
        Repositorio().Editar(original, segunda, false);
        ADD_FAILURE() << "stored over the first edit";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kAlterada);
    }
    EXPECT_EQ(Ler(1).Observacao, "PRIMEIRA");
}

// Outside the fixture, because it needs a server reached over TCP: the relay sits between client
// and server and cuts the link around the commit.
TEST(InclusaoOSGeralServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoOSGeral banco(testsupport::BancoTeste::Modo::Servidor);
    testsupport::RelayTcp relay(banco.Params().port);
    // A copy of the server's parameters with just the port changed, registered under its own name,
    // so this writer alone goes through the relay.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("OSGeralRelay"), via);
    // Arming the relay just before the commit lets the connection and all the writes through; only
    // the outcome of the commit is left in doubt.
    DefinirAntesDeConfirmarOSGeral([&relay] { relay.Armar(); });
    try {
        TRepositorioInclusaoOSGeralFireDAC(QStringLiteral("OSGeralRelay"))
            .Incluir(OrdemBase(), false);
        ADD_FAILURE() << "reported as stored";
    } catch (const EGravacaoOSGeralIndeterminada& e) {
        // The message already names order 1, since the number is fixed before the commit. Only the
        // start is compared, as the text filled in at the end may vary.
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral(
            "Não foi possível confirmar a inclusão da OS 1. Confira a lista antes de repetir. ")))
            << e.Mensagem().toStdString();
    }
    // No TearDown does this here, and the hook refers to the local relay, which is gone once the
    // test returns.
    DefinirAntesDeConfirmarOSGeral({});
    // Confirms that the link was really cut, so the error above did not come from something else.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace serviceorders
