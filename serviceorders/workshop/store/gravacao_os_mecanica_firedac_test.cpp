// Workshop orders on a real database: the required fields and rights, the include (numbering,
// mechanic, vehicle, lines), the stock check with its mends (exact quantities, goods of the
// shop only), the edit's optimistic check and its sections, the deletion, two includes at once,
// a lost commit answer, and the two views the workshop screens read.
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders {
namespace {

namespace msg = mensagens_os_mecanica;
using Cat = TCategoriaItemOSMecanica;
using platform::db::DbError;
using teste::M;
using teste::Momento;

// Test database for the workshop orders, built on the general orders' one, which it extends with a
// mechanic and products chosen for the stock cases. LimparOficina brings the orders, the company's
// stock setting and the exits back to the start, and Oficina turns the stored orders into one
// text, so a test can compare the whole state at once.
class BancoOficina : public teste::BancoOSGeral {
public:
    // Balances the stock cases rely on: product 10 has 2, product 15 has 3, products 11 and 12
    // have none. Product 11 alone carries the third party mark "S".
    BancoOficina() {
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_VENDESEMESTOQUE) values (1, "
            "'N') matching (EMP_IDEMPRESA)");
        Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (1, 'JOAO MECANICO')");
        Produto(10, "PASTILHA", "N", "2");
        Produto(11, "PECA DO CLIENTE", "S", "0");
        Produto(12, "MAO DE OBRA", "N", "0");
        Produto(15, "OLEO", "N", "3");
        // Inserted without Produto so that the entry and exit columns are not filled in; this is
        // the row behind the null balance case.
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TERCEIROS) values (14, "
            "'SEM SALDO', 'N')");
    }
    // Exits start at 0, so the entries given in saldo are the balance. A test lowers the balance
    // by raising PROD_QTSAIDAS.
    void Produto(int codigo, const char* descricao, const char* terceiros, const char* saldo) {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TERCEIROS, "
            "PROD_QTENTRADAS, PROD_QTSAIDAS) values (?, ?, ?, ?, 0)",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(terceiros),
             QVariant::fromValue(M(saldo))});
    }
    // Six parts joined by " # ": heads, vehicles, then goods, services, third parties' goods and
    // their services. An empty table gives an empty part, so an order without lines reads "1A- #
    // 1:ABC1D23 #  #  #  # ". Requisition, mileage and fuel are not in the text; a test that cares
    // about them reads the order back.
    QString Oficina() {
        QStringList partes;
        // A null in a concatenation makes the whole text null and list skips it, so without the
        // coalesce an order with no mechanic would vanish from the snapshot.
        partes << Scalar(
                      "select list(ID_ORDEMSERVICO || FL_SITUACAO || coalesce(ID_MECANICO, "
                      "'-'), ' ') from (select * from TB_ORDEMSERVICO order by 1)")
                      .toString();
        partes << Scalar(
                      "select list(ID_ORDEMSERVICO || ':' || PLACA, ' ') from (select * from "
                      "TB_OS_CARRO order by 1)")
                      .toString();
        for (const char* t :
             {"TB_OSITEM", "TB_OSSERVICO", "TB_OSITEMTERCEIRO", "TB_OSSERVICOTERCEIRO"})
            partes << Scalar(QStringLiteral("select list(ID_ORDEMSERVICO || ':' || ID_PRODUTO || "
                                            "'x' || cast(QUANTIDADE as numeric(18,2)) || '@' || "
                                            "cast(VL_UNITARIO as numeric(18,2)), ' ') from "
                                            "(select * from %1 order by 1, 2)")
                                 .arg(QString::fromLatin1(t)))
                          .toString();
        return partes.join(QStringLiteral(" # "));
    }
    // Runs before each test, and again wherever a test needs empty tables in its middle. With no
    // order left, the next include is numbered 1.
    void LimparOficina() {
        // The database refuses to delete a closed order, so all are reopened first. The delete
        // then takes the vehicles and lines along with the heads.
        Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'A'");
        Exec("delete from TB_ORDEMSERVICO");
        Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'N'");
        // Product 14 is left as it was inserted, to keep its null balance for later cases.
        Exec("update TBPRODUTO set PROD_QTSAIDAS = 0 where PROD_IDPRODUTO <> 14");
    }
};

// Starts from NovoItemOSMecanica and overwrites product, unit, quantity and price. Quantity and
// price come as text, so a value such as 2.5 or 3.3333 reaches the order without passing through a
// double.
TItemOSMecanica Item(int produto, const char* qt, const char* unit = "10",
                     const char* unidade = "UN") {
    TItemOSMecanica i = NovoItemOSMecanica();
    i.Produto = produto;
    i.Unidade = QString::fromLatin1(unidade);
    i.Quantidade = M(qt);
    i.ValorUnitario = M(unit);
    return i;
}

// The smallest order the validation accepts: no lines, no mechanic and no delivery date. Customer
// 5 passes without the supervisor's confirmation; the refusal tests swap in 6 (restricted) or 77
// (missing).
TRascunhoOSMecanica Ordem() {
    TRascunhoOSMecanica o = NovaOSMecanica(Momento(1, 8, 15, 250));
    o.Cliente = 5;
    o.Requisicao = QStringLiteral("REQ-1");
    o.Observacao = QString::fromUtf8("BARULHO NA SUSPENSÃO");
    o.Veiculo.Placa = QStringLiteral("ABC1D23");
    o.Veiculo.Quilometragem = 12000;
    o.Veiculo.Combustivel = 3;
    return o;
}

// Checks the rules that run before any database is touched: what ValidarOSMecanica reports and in
// which order, then how IncluirOSMecanica and EditarOSMecanica refuse before calling the
// repository.
TEST(OSMecanicaTest, RequiredFieldsAndEntryRoutines) {
    // A zero moment leaves both the entry and the registration date missing, hence the two date
    // messages below.
    TRascunhoOSMecanica o = NovaOSMecanica(0);
    o.Requisicao = QStringLiteral("  ");
    // The empty unit of this service is not reported, only its product 0, while goods and third
    // parties' services do need a unit and a blank one counts as missing. Messages follow the
    // sections' own order, not the order of these assignments. Product 12 twice in one section is
    // not reported here either: the writer refuses that.
    o.Secao(Cat::Servico) = {Item(0, "1", "10", "")};
    o.Secao(Cat::ServicoTerceiro) = {Item(12, "1"), Item(12, "1", "10", " ")};
    o.Secao(Cat::Mercadoria) = {Item(10, "1", "10", "")};
    EXPECT_EQ(ValidarOSMecanica(o),
              QStringList({"Número da requisição", "Cliente", "Data de entrada", "Data de cadastro",
                           "Placa do veículo", "Mercadorias, linha 1: unidade",
                           "Serviços, linha 1: produto ou serviço",
                           "Serviços de terceiros, linha 2: unidade"}));
    EXPECT_TRUE(ValidarOSMecanica(Ordem()).isEmpty());
    EXPECT_EQ(NovoItemOSMecanica().Quantidade, M("1"));

    // Stands in for the database and counts the calls of both interfaces. Incluir returns the
    // count, so the first accepted include gives 1.
    struct Repo : IRepositorioInclusaoOSMecanica, IRepositorioEdicaoOSMecanica {
        int Incluir(const TRascunhoOSMecanica&, bool) override { return ++chamadas; }
        void Editar(const TRascunhoOSMecanica&, const TRascunhoOSMecanica&, bool) override {
            ++chamadas;
        }
        int chamadas = 0;
    } r;
    // Gives the refusal's message, or an empty text when nothing was thrown. Any other exception
    // type goes through and fails the test.
    const auto recusa = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const framework::EArgumentException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(recusa([&] { IncluirOSMecanica(r, Ordem(), false, false); }),
              "O operador não tem permissão para incluir ordens de serviço.");
    EXPECT_TRUE(recusa([&] {
                    IncluirOSMecanica(r, o, true, false);
                }).startsWith("Preencha os campos obrigatórios:\r\nNúmero da requisição\r\n"));
    // An edit needs an original that is open and has the same code as the new data. fechada breaks
    // the first condition and outra, with code 5 against 4, the second; both get the same message.
    TRascunhoOSMecanica aberta = Ordem();
    aberta.Codigo = 4;
    aberta.Situacao = QStringLiteral("A");
    TRascunhoOSMecanica fechada = aberta;
    fechada.Situacao = QStringLiteral("F");
    TRascunhoOSMecanica outra = aberta;
    outra.Codigo = 5;
    EXPECT_EQ(recusa([&] { EditarOSMecanica(r, aberta, aberta, false, false); }),
              "O operador não tem permissão para editar ordens de serviço.");
    for (const TRascunhoOSMecanica* original : {&fechada, &outra})
        EXPECT_EQ(recusa([&] { EditarOSMecanica(r, *original, aberta, true, false); }),
                  "Selecione uma ordem aberta para edição.");
    // None of the refusals above reached the repository. The two accepted calls that follow bring
    // the count to 2.
    EXPECT_EQ(r.chamadas, 0);
    EXPECT_EQ(IncluirOSMecanica(r, Ordem(), true, false), 1);
    EditarOSMecanica(r, aberta, aberta, true, false);
    EXPECT_EQ(r.chamadas, 2);
}

// Runs each test against BancoOficina from empty order tables, which is why the tests can expect
// fixed order numbers.
class OficinaTest : public framework::teste::TesteComBanco<BancoOficina> {
protected:
    void SetUp() override { banco_->LimparOficina(); }
    // The hook is set through a free function and outlives the repository objects, so it is
    // removed here even when a test stops early; otherwise the next test's writes would run it.
    void TearDown() override { DefinirAntesDeConfirmarOSGeral({}); }
    TRepositorioInclusaoOSMecanicaFireDAC Repo() {
        return TRepositorioInclusaoOSMecanicaFireDAC(banco_->Definicao());
    }
    // Includes without the supervisor's confirmation. A test that needs the confirmation calls the
    // repository directly.
    int Incluir(const TRascunhoOSMecanica& o) { return Repo().Incluir(o, false); }
    TRascunhoOSMecanica Ler(int n) { return CarregarOSMecanica(banco_->Definicao(), n); }
    QString Valor(const QString& sql) { return banco_->Scalar(sql).toString(); }
    // Expects f to raise a DbError with exactly this message and to leave the stored orders as
    // they were. ADD_FAILURE does not stop the function, so the state is compared even when the
    // call was wrongly accepted.
    void EsperarRecusa(const std::function<void()>& f, const QString& mensagem,
                       const std::string& nome) {
        const QString antes = banco_->Oficina();
        try {
            f();
            ADD_FAILURE() << nome << ": stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), mensagem.toStdString()) << nome;
        }
        EXPECT_EQ(banco_->Oficina().toStdString(), antes.toStdString()) << nome;
    }
};

// Covers the numbering and a full round trip: an order using the four sections is written, read
// back and compared with the draft.
TEST_F(OficinaTest, AnIncludeNumbersAndWritesHeadVehicleAndLines) {
    EXPECT_EQ(Incluir(Ordem()), 1);
    EXPECT_EQ(banco_->Oficina(), "1A- # 1:ABC1D23 #  #  #  # ");
    TRascunhoOSMecanica o = Ordem();
    o.Mecanico = 1;
    o.Entrega = Momento(3, 17);
    o.Secao(Cat::Mercadoria) = {Item(15, "1", "30")};
    o.Secao(Cat::Servico) = {Item(12, "2", "50", "")};
    o.Secao(Cat::MercadoriaTerceiro) = {Item(11, "1", "5")};
    o.Secao(Cat::ServicoTerceiro) = {Item(12, "1", "20", "HR")};
    EXPECT_EQ(Incluir(o), 2);
    const TRascunhoOSMecanica lida = Ler(2);
    // The code and the situation are given by the writer, so the draft receives them before the
    // comparison.
    o.Codigo = 2;
    o.Situacao = QStringLiteral("A");
    EXPECT_TRUE(MesmaOSMecanica(lida, o));
    EXPECT_EQ(lida.Observacao, o.Observacao);
    banco_->LimparOficina();
    // With 1, 2 and 7 stored the next number is 8: the highest plus one, and the gap from 3 to 6
    // is not filled.
    for (int n : {1, 2, 7})
        banco_->Exec("insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO) values (?, 'A')",
                     {n});
    EXPECT_EQ(Incluir(Ordem()), 8);
    EXPECT_THROW(Ler(99), DbError);
}

// Each case stores one line in an otherwise empty database and expects either order 1 or the
// refusal that names the product.
TEST_F(OficinaTest, TheStockCheckWithItsMends) {
    struct Caso {
        const char* nome;
        Cat secao;
        TItemOSMecanica linha;
        const char* vende;
        QString mensagem;  // empty: stored
    };
    // The limit is inclusive: 2 against 2 passes. Quantities are compared exactly: 2.5 against 2
    // is refused, though rounding it to 2 would let it in. A null balance and a missing product
    // both count as no stock. Services are not checked, and among third parties' goods the
    // product's own mark decides: 11 ("S") is exempt, 10 ("N") is still checked. With the
    // company's setting at "S" even product 14 is sold.
    const Caso casos[] = {
        {"3 against a balance of 2", Cat::Mercadoria, Item(10, "3"), "N", msg::kSemSaldo.arg(10)},
        {"2 against 2", Cat::Mercadoria, Item(10, "2"), "N", QString()},
        {"2,5 against 2", Cat::Mercadoria, Item(10, "2.5"), "N", msg::kSemSaldo.arg(10)},
        {"2,5 against 3", Cat::Mercadoria, Item(15, "2.5"), "N", QString()},
        {"a null balance", Cat::Mercadoria, Item(14, "1"), "N", msg::kSemSaldo.arg(14)},
        {"a missing product", Cat::Mercadoria, Item(99, "1"), "N", msg::kSemSaldo.arg(99)},
        {"a service", Cat::Servico, Item(12, "5"), "N", QString()},
        {"a third party's good", Cat::MercadoriaTerceiro, Item(11, "5"), "N", QString()},
        {"a shop good among third parties' goods", Cat::MercadoriaTerceiro, Item(10, "3"), "N",
         msg::kSemSaldo.arg(10)},
        {"selling without stock", Cat::Mercadoria, Item(14, "9"), "S", QString()},
    };
    for (const Caso& c : casos) {
        banco_->LimparOficina();
        // Must come after LimparOficina, which sets the company back to "N".
        banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = ?",
                     {QString::fromLatin1(c.vende)});
        TRascunhoOSMecanica o = Ordem();
        o.Secao(c.secao) = {c.linha};
        if (c.mensagem.isEmpty())
            EXPECT_EQ(Incluir(o), 1) << c.nome;
        else
            EsperarRecusa([&] { Incluir(o); }, c.mensagem, c.nome);
    }
}

// A restricted customer, a missing customer and a repeated product each refuse the include with
// nothing left behind.
TEST_F(OficinaTest, RefusedIncludesWriteNothing) {
    TRascunhoOSMecanica restrito = Ordem();
    restrito.Cliente = 6;
    EsperarRecusa([&] { Incluir(restrito); }, msg::kClienteRestrito, "restricted");
    // The confirmation lets the restricted customer in. This order stays stored, so the refusals
    // below are compared against a state that is not empty.
    EXPECT_EQ(Repo().Incluir(restrito, true), 1);
    TRascunhoOSMecanica sem = Ordem();
    sem.Cliente = 77;
    EsperarRecusa([&] { Incluir(sem); }, msg::kClienteNaoEncontrado, "missing customer");
    TRascunhoOSMecanica repetido = Ordem();
    // A product may appear once per section. The same product in two different sections is
    // accepted, as product 12 is in the include test.
    repetido.Secao(Cat::Servico) = {Item(12, "1"), Item(12, "2")};
    EsperarRecusa([&] { Incluir(repetido); }, msg::kItemDuplicado, "repeated product");
}

// One order goes through a refused edit, an accepted one and then a table of refusals, each of
// them starting from the order as it is stored at that point.
TEST_F(OficinaTest, EditsCheckTheStoredOrderAndWriteEachSection) {
    TRascunhoOSMecanica o = Ordem();
    o.Secao(Cat::Mercadoria) = {Item(10, "2"), Item(15, "1")};
    const int n = Incluir(o);
    const TRascunhoOSMecanica original = Ler(n);
    // The balance dropped since: an identical line is not tested again, a changed price is.
    banco_->Exec("update TBPRODUTO set PROD_QTSAIDAS = 2 where PROD_IDPRODUTO = 10");
    // Product 10 now has 2 in and 2 out, a balance of 0. Raising the price from 10 to 11 makes the
    // line count as changed, so its quantity of 2 is tested against 0 and refused.
    TRascunhoOSMecanica caro = original;
    caro.Secao(Cat::Mercadoria)[0].ValorUnitario = M("11");
    EsperarRecusa([&] { Repo().Editar(original, caro, false); }, msg::kSemSaldo.arg(10),
                  "price changed");
    // Keeps the line of product 10 exactly as it was read, which is why this edit passes with the
    // balance still at 0.
    TRascunhoOSMecanica editada = original;
    editada.Requisicao = QStringLiteral("REQ-2");
    editada.Mecanico = 1;
    editada.Veiculo.Quilometragem = 12500;
    // Oil moves from goods to services.
    editada.Secao(Cat::Mercadoria).removeAt(1);
    // Sections are read in product order, so index 1 of the goods was product 15. Each section has
    // its own table: the move deletes the line from the goods and inserts it into the services, as
    // the next check shows.
    editada.Secao(Cat::Servico) = {Item(15, "1", "10", "")};
    Repo().Editar(original, editada, false);
    EXPECT_EQ(banco_->Oficina(), "1A1 # 1:ABC1D23 # 1:10x2.00@10.00 # 1:15x1.00@10.00 #  # ");
    const TRascunhoOSMecanica atual = Ler(n);
    EXPECT_EQ(atual.Requisicao, "REQ-2");
    EXPECT_EQ(atual.Veiculo.Quilometragem, 12500);

    // Refusals, each writing nothing.
    struct Caso {
        const char* nome;
        // Runs after the order is loaded and before the edit is sent, in the place of another
        // user's write.
        std::function<void()> mudar;  // what happened in the database meanwhile
        std::function<void(TRascunhoOSMecanica&)> editar;
        QString mensagem;
    };
    // The first four cases send the draft unedited, so the refusal can only come from the stored
    // order differing from the loaded one, be it in head, line, vehicle or situation. The closed
    // order is reported as changed because it was open when loaded. The last two change the draft
    // alone: product 15 is already among the services, and customer 6 is restricted.
    const Caso casos[] = {
        {"another user changed the head",
         [&] { banco_->Exec("update TB_ORDEMSERVICO set REQUISICAO = 'OUTRA'"); },
         [](TRascunhoOSMecanica&) {}, msg::kMudou},
        {"another user changed a line",
         [&] { banco_->Exec("update TB_OSSERVICO set VL_UNITARIO = 11"); },
         [](TRascunhoOSMecanica&) {}, msg::kMudou},
        {"another user changed the vehicle",
         [&] { banco_->Exec("update TB_OS_CARRO set COMBUSTIVEL = 1"); },
         [](TRascunhoOSMecanica&) {}, msg::kMudou},
        {"exported meanwhile",
         [&] { banco_->Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'F'"); },
         [](TRascunhoOSMecanica&) {}, msg::kMudou},
        {"a product twice in one section", [] {},
         [](TRascunhoOSMecanica& d) { d.Secao(Cat::Servico).append(Item(15, "2")); },
         msg::kItemDuplicado},
        {"a restricted customer", [] {}, [](TRascunhoOSMecanica& d) { d.Cliente = 6; },
         msg::kClienteRestrito},
    };
    for (const Caso& c : casos) {
        const TRascunhoOSMecanica carregada = Ler(n);
        // Has to follow the load above; done earlier, the change would be part of the original and
        // nothing would differ.
        c.mudar();
        TRascunhoOSMecanica d = carregada;
        c.editar(d);
        // The snapshot inside EsperarRecusa is taken after the other user's change, so it proves
        // that the refused edit added nothing of its own.
        EsperarRecusa([&] { Repo().Editar(carregada, d, false); }, c.mensagem, c.nome);
        // The cases share one order, so the values changed by mudar are put back by hand before
        // the next load.
        banco_->Exec("update TB_ORDEMSERVICO set REQUISICAO = 'REQ-2', FL_SITUACAO = 'A'");
        banco_->Exec("update TB_OSSERVICO set VL_UNITARIO = 10");
        banco_->Exec("update TB_OS_CARRO set COMBUSTIVEL = 3");
    }
}

// The two orders are numbered 1 and 2; number 2 is closed directly in the table, and only number 1
// may go.
TEST_F(OficinaTest, DeletingAnOrder) {
    TRascunhoOSMecanica o = Ordem();
    o.Secao(Cat::Servico) = {Item(12, "1")};
    const int aberta = Incluir(o);
    const int fechada = Incluir(o);
    banco_->Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'F' where ID_ORDEMSERVICO = 2");
    ExcluirOSMecanica(banco_->Definicao(), aberta);
    // The vehicle and the service line of order 1 went with its head, while order 2 kept its own.
    EXPECT_EQ(banco_->Oficina(), "2F- # 2:ABC1D23 #  # 2:12x1.00@10.00 #  # ");
    EsperarRecusa([&] { ExcluirOSMecanica(banco_->Definicao(), fechada); }, msg::kFechadaNaoExclui,
                  "closed");
    // Deleting the same order again is an error with its own message, not a silent success.
    EsperarRecusa([&] { ExcluirOSMecanica(banco_->Definicao(), aberta); },
                  msg::kExclusaoNaoEncontrada, "missing");
}

// Runs the second include inside the first one, from the hook before the commit, so the two
// overlap on a single thread without any timing.
TEST_F(OficinaTest, TwoIncludesAtOnceGiveOneOrder) {
    QString segunda;
    DefinirAntesDeConfirmarOSGeral([&] {
        // Cleared first, or the inner include would run the hook again and recurse.
        DefinirAntesDeConfirmarOSGeral({});
        try {
            Incluir(Ordem());
            segunda = QStringLiteral("stored");
        } catch (const DbError&) {
            segunda = QStringLiteral("refused");
        }
    });
    // The inner include cannot see the uncommitted row, so it also picks number 1 and collides on
    // the key. As its transaction does not wait, it fails at once instead of blocking on the outer
    // one, which then commits normally.
    EXPECT_EQ(Incluir(Ordem()), 1);
    EXPECT_EQ(segunda, "refused");
    EXPECT_EQ(banco_->Oficina(), "1A- # 1:ABC1D23 #  #  #  # ");
}

// When the link falls during the commit, the writer cannot know whether the order was stored. It
// must raise its own exception telling the user to check the list, not an ordinary refusal that
// invites a repeat.
TEST_F(OficinaTest, ALostCommitAnswerIsIndeterminate) {
    // Stored before the hook is set, so that there is an order for the edit below.
    const int n = Incluir(Ordem());
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("link lost"));
        // Marks the loss as one that happened during the commit, the case the writer reports as
        // indeterminate.
        e.SetDuringCommit(true);
        throw e;
    });
    try {
        Incluir(Ordem());
        ADD_FAILURE();
    } catch (const EInclusaoOSMecanicaIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Não foi possível confirmar a inclusão da ordem. Confira a lista "
                  "antes de repetir. link lost");
    }
    // Reading does not run the hook, so it can stay set for the edit. The edit raises the same
    // exception type as the include, with a text of its own and the link's message at the end.
    const TRascunhoOSMecanica o = Ler(n);
    try {
        Repo().Editar(o, o, false);
        ADD_FAILURE();
    } catch (const EInclusaoOSMecanicaIndeterminada& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Não foi possível confirmar a edição da ordem. Confira a lista "
                  "antes de repetir. link lost");
    }
}

// Stores one order with a line in each section and reads it through the two views, checking the
// joined names and the totals.
TEST_F(OficinaTest, TheViewsOfTheWorkshopScreens) {
    banco_->Exec(
        "update TBCLIENTE set CLI_ENDERECO = 'RUA A', CLI_ENDNUMERO = '12', CLI_ENDUF = "
        "'SP' where CLI_IDCLIENTE = 5");
    // The plate has a hyphen here and none in the order, yet the view has to match the two to show
    // the chassis.
    banco_->Exec("insert into TB_CARRO (PLACA, CHASSI) values ('ABC-1D23', '9BWZZZ377VT004251')");
    TRascunhoOSMecanica o = Ordem();
    o.Mecanico = 1;
    // 1.5 × 3.3333 is 4.99995, which the views show as 5.0000. With services of 100, third
    // parties' goods of 5 and services of 20, the order adds up to 130.0000.
    o.Secao(Cat::Mercadoria) = {Item(15, "1.5", "3.3333")};
    o.Secao(Cat::Servico) = {Item(12, "2", "50", "")};
    o.Secao(Cat::MercadoriaTerceiro) = {Item(11, "1", "5")};
    o.Secao(Cat::ServicoTerceiro) = {Item(12, "1", "20", "HR")};
    Incluir(o);
    EXPECT_EQ(Valor("select SITUACAO_DESCR || '|' || RAZAO_SOCIAL || '|' || ENDERECO || ',' || "
                    "END_NUMERO || '|' || UF || '|' || MECANICO_NOME || '|' || PLACA || '|' || "
                    "CHASSI || '|' || cast(VL_TTITEM as varchar(20)) || '|' || cast(VL_TTSERVICO "
                    "as varchar(20)) || '|' || cast(VL_TTITEMTERCEIRO as varchar(20)) || '|' || "
                    "cast(VL_TTSERVICOTERCEIRO as varchar(20)) || '|' || cast(VL_TOTALOS as "
                    "varchar(20)) from VW_OSMECANICA")
                  .toStdString(),
              "Aberta|CLIENTE LIVRE|RUA A,12|SP|JOAO MECANICO|ABC1D23|9BWZZZ377VT004251|5.0000|"
              "100.0000|5.0000|20.0000|130.0000");
    // TIPO tells the sections apart once their lines share a view: 800 goods, 801 services, 900
    // third parties' goods, 901 their services.
    EXPECT_EQ(Valor("select list(TIPO || ':' || ID_PRODUTO || ':' || PRODUTO_DESCRICAO || ':' || "
                    "cast(VL_TOTAL as varchar(20)), ' ') from (select * from VW_OSITEM order by "
                    "TIPO)")
                  .toStdString(),
              "800:15:OLEO:5.0000 801:12:MAO DE OBRA:100.0000 900:11:PECA DO CLIENTE:5.0000 "
              "901:12:MAO DE OBRA:20.0000");
    // The situation "A" was checked above as "Aberta"; these are the other three letters the view
    // has to describe.
    for (const auto& [letra, texto] :
         {std::pair{"F", "Fechada"}, {"E", "Entregue"}, {"C", "Cancelada"}}) {
        banco_->Exec("update TB_ORDEMSERVICO set FL_SITUACAO = ?", {QString::fromLatin1(letra)});
        EXPECT_EQ(Valor("select SITUACAO_DESCR from VW_OSMECANICA"), texto);
    }
}

// Writes rows straight into the tables, past the writer and its checks, to test the view's
// arithmetic alone.
TEST_F(OficinaTest, TheOrderViewTotalsEachSectionOnceAndTheOrderFromThem) {
    // Lines as "table:quantity:unit price"; the totals in the view's order: goods, services,
    // goods and services of third parties, the order.
    struct Caso {
        const char* nome;
        std::vector<const char*> linhas;
        const char* totais;
    };
    // Sections without lines must give 0.0000, not null, or the order's total would be null too.
    // In the third case 1.5 × 3.3333 gives 5.0000 and 3 × 0.3333 gives 0.9999, so goods are 5.9999
    // and the order 10.9999. Its two goods lines beside one third party line also show that
    // sections are summed apart: joined together, the 5 would count twice.
    const Caso casos[] = {
        {"no line at all", {}, "0.0000|0.0000|0.0000|0.0000|0.0000"},
        {"services only",
         {"TB_OSSERVICO:2:50", "TB_OSSERVICOTERCEIRO:1:20"},
         "0.0000|100.0000|0.0000|20.0000|120.0000"},
        {"two lines in a section, each line to four decimals",
         {"TB_OSITEM:1.5:3.3333", "TB_OSITEM:3:0.3333", "TB_OSITEMTERCEIRO:1:5"},
         "5.9999|0.0000|5.0000|0.0000|10.9999"},
        {"every section",
         {"TB_OSITEM:1:1", "TB_OSSERVICO:1:2", "TB_OSITEMTERCEIRO:1:3", "TB_OSSERVICOTERCEIRO:1:4"},
         "1.0000|2.0000|3.0000|4.0000|10.0000"},
    };
    // The cases are not cleaned up in between; each has its own order, from 901 on, and the query
    // filters by it.
    int ordem = 900;
    for (const Caso& c : casos) {
        ++ordem;
        banco_->Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE) values (?, "
            "'A', 5)",
            {ordem});
        // Goes up with each line, so two lines in the same table never share a product.
        int produto = 10;
        for (const char* linha : c.linhas) {
            const QStringList p = QString::fromLatin1(linha).split(':');
            // A table name cannot be a bound parameter, so it goes into the text; the values are
            // bound.
            banco_->Exec(QStringLiteral("insert into %1 (ID_ORDEMSERVICO, ID_PRODUTO, QUANTIDADE, "
                                        "VL_UNITARIO) values (?, ?, ?, ?)")
                             .arg(p[0]),
                         {ordem, produto++, QVariant::fromValue(M(p[1].toLatin1().constData())),
                          QVariant::fromValue(M(p[2].toLatin1().constData()))});
        }
        EXPECT_EQ(Valor(QStringLiteral(
                            "select cast(VL_TTITEM as varchar(20)) || '|' || cast(VL_TTSERVICO "
                            "as varchar(20)) || '|' || cast(VL_TTITEMTERCEIRO as varchar(20)) "
                            "|| '|' || cast(VL_TTSERVICOTERCEIRO as varchar(20)) || '|' || "
                            "cast(VL_TOTALOS as varchar(20)) from VW_OSMECANICA where "
                            "ID_ORDEMSERVICO = %1")
                            .arg(ordem))
                      .toStdString(),
                  c.totais)
            << c.nome;
    }
}

}  // namespace
}  // namespace serviceorders
