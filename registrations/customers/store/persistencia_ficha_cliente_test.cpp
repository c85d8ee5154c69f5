/*
 * Runs customer cards against a test database and checks what a save leaves there, mostly through
 * the helper Ficha, which pairs one persistence with one save flow. A typical test inserts rows
 * through banco, opens a card, edits its cached rows, saves, and then reads the tables with
 * separate SQL, so that the result does not rest on the card's own memory. Two helpers over one
 * database stand for two workstations. A card must be opened before it is edited, and its draft is
 * taken after the edits. The last test drives the flow directly, because its persistence cuts the
 * link during the commit.
 */
#include "registrations/customers/store/persistencia_ficha_cliente.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/testing/banco_ficha_cliente_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using namespace mensagens_ficha_cliente;
using framework::TPermissoesCadastroSimples;
using platform::base::Currency;
using teste::BancoFichaCliente;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

// The last two digits are check digits worked out from the first nine: 529982247 gives 2 and then
// 5. The save refuses a document whose digits do not agree, so a replacement has to be computed,
// not invented.
const QString kCPF = QStringLiteral("52998224725");
// Must stay the same number as kCPF with punctuation added; the duplicate cases rely on the two
// being equal once the mask is removed.
const QString kCPFMascarado = QStringLiteral("529.982.247-25");
const QString kCNPJ = QStringLiteral("11222333000181");

// Turns an expected DbError into its text so that it can be compared in one line. When nothing is
// thrown the fallback text differs from the expected messages, so the comparison fails; an
// exception of another type passes through and fails the test by itself.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::db::DbError& e) {
        return e.Mensagem();
    }
    return QStringLiteral("sem erro");
}

// One workstation's card: its persistence and the save flow over it.
struct Ficha {
    // The flow receives the same shared persistence that the tests edit, so an edit made directly
    // on the cached rows is what the next save writes. A user of 0 means that history rows carry
    // no user.
    explicit Ficha(bool cadastroCompleto = false, int usuario = 0)
        : persistencia(
              std::make_shared<TPersistenciaFichaCliente>(BancoFichaCliente::kDefinicao, usuario)),
          fluxo(persistencia, TPermissoesCadastroSimples::Todas(), cadastroCompleto) {}
    void Abrir(int codigo = 0) { persistencia->Abrir(codigo, QDateTime::currentDateTime()); }
    void Definir(const QString& coluna, const QVariant& valor) {
        persistencia->DefinirValor(coluna, valor);
    }
    // Takes a fresh draft of the cached rows, starts the flow with it and saves. If the flow does
    // not start, the outcome is reported as a refusal with its own text, which keeps it
    // distinguishable from a refusal by a check.
    R Salvar(A acao, QString& mensagem) {
        TRascunhoFichaCliente dados = persistencia->Rascunho();
        if (!fluxo.Iniciar(acao, dados)) {
            mensagem = QStringLiteral("não iniciou");
            return R::ccRejeitada;
        }
        // The flow may change the draft while saving, for example by reducing the document to its
        // digits, so it is kept afterwards for tests that check what the caller gets back.
        const R r = fluxo.Salvar(dados, mensagem);
        gravado = dados;
        // A flow still active after the attempt is cancelled so that the same card can be started
        // again, as the tests that save once more after a refusal need. A pending one is left as
        // it is, since its outcome is not settled.
        if (fluxo.Ativo() && !fluxo.Pendente())
            fluxo.Cancelar();
        return r;
    }
    R Salvar(QString& mensagem) {
        // The change date is null on a new card, which makes it an insert; once it is filled the
        // card counts as an edit. A stored row with a null change date would be taken for an
        // insert, so tests that open stored customers pass the action themselves.
        return Salvar(persistencia->Valor("CLI_DTALTERACAO").isNull() ? A::csIncluir : A::csEditar,
                      mensagem);
    }
    // Gives 0 before a card is open, because a null value converts to 0.
    int Codigo() const { return persistencia->Valor("CLI_IDCLIENTE").toInt(); }

    // Declared before the flow on purpose: members are initialised in declaration order, and the
    // flow's initialiser reads this pointer.
    std::shared_ptr<TPersistenciaFichaCliente> persistencia;
    TFluxoGravacaoFichaCliente fluxo;
    // Holds the draft of the last save that got as far as the flow; an attempt that did not start
    // leaves the earlier one here.
    TRascunhoFichaCliente gravado;
};

class PersistenciaFichaClienteTest : public ::testing::Test {
protected:
    // A new database object for each test lets the tests count on generator values from the start:
    // the first customer is expected to have code 1, and some tests write that 1 literally.
    void SetUp() override { banco = std::make_unique<BancoFichaCliente>(); }
    std::unique_ptr<BancoFichaCliente> banco;
};

TEST_F(PersistenciaFichaClienteTest, ANewCardHasTheDefaultsAndConsumesItsCode) {
    // The milliseconds are there to show that the registration moment survives both the cached row
    // and the stored column without being cut to whole seconds.
    const QDateTime momento(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    Ficha f;
    f.persistencia->Abrir(0, momento);
    const QList<std::pair<const char*, QVariant>> esperado{
        {"CLI_IDCLIENTE", 1},
        {"CLI_TPPESSOA", "F"},
        {"CLI_INDIE", "9"},
        {"CLI_ENDUF", "MG"},
        {"CLI_DTCADASTRO", momento},
        {"CLI_ESTCIVIL", "S"},
        {"CLI_SITUACAO", "L"},
        {"CLI_VLRLIMITE", QVariant::fromValue(Currency::FromRaw(100))},
        {"CLI_VLRSALARIO", QVariant::fromValue(Currency())},
        {"CLI_PRODUTORRURAL", "N"},
        {"CLI_FILIAR_CLUBE_TIRO", "N"},
        {"CLI_SINCRONIZADO", "N"},
    };
    for (const auto& [coluna, valor] : esperado) {
        // The expected list mixes texts, a number, a date and currency values, so the comparison
        // goes through the database layer's rule for equal stored values and not through plain
        // variant equality.
        EXPECT_TRUE(platform::db::SameStoredValue(valor, f.persistencia->Valor(coluna)))
            << coluna << ": " << f.persistencia->Valor(coluna).toString().toStdString();
    }
    // These columns must be null and not merely blank, so isNull is checked instead of comparing
    // with an empty text.
    for (const char* vazio : {"CLI_RAZAOSOCIAL", "CLI_CNPJCPF", "CLI_INSCESTRG", "CLI_DTALTERACAO",
                              "CLI_DTNASCIMENTO", "CLI_IDGRUPO", "CLI_FOTO"})
        EXPECT_TRUE(f.persistencia->Valor(vazio).isNull()) << vazio;
    EXPECT_EQ(f.persistencia->Telefones().RowCount(), 0);

    // Abandoned: the code stays taken; the next card gets the following one.
    Ficha outra;
    outra.Abrir();
    EXPECT_EQ(outra.Codigo(), 2);
    // Two codes are taken by now and the table is still empty, so the codes do not come from the
    // highest stored one.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), 0);
    EXPECT_EQ(Erro([&] { outra.Abrir(7); }), kNaoLocalizado);

    // A card with a name only is saved with full registration off, with its defaults.
    f.Definir("CLI_RAZAOSOCIAL", "MARIA DA SILVA");
    QString msg;
    ASSERT_EQ(f.Salvar(msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(1, "CLI_VLRLIMITE").value<Currency>(), Currency::FromRaw(100));
    EXPECT_EQ(banco->Coluna(1, "CLI_DTCADASTRO").toDateTime(), momento);
    EXPECT_EQ(f.gravado.Ficha.Identificacao.Nome, "MARIA DA SILVA");
}

TEST_F(PersistenciaFichaClienteTest, ACloneCopiesItsColumnsAndNothingElse) {
    // The group and the profession are inserted before the source customer is updated to refer to
    // them by 3 and 4.
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (3, 'VAREJO')");
    banco->Exec("insert into TBPROFISSAO (PRO_IDPROFISSAO, PRO_DESCRICAO) values (4, 'PEDREIRO')");
    // The source has a document and is a rural producer. A clone must carry neither, so both are
    // given values that differ from what a new card holds.
    const int origem = banco->InserirCliente("JOAO ORIGEM", kCPF, "S");
    // Every column of the source holds a value, so that each one copied or left is seen.
    const QList<std::pair<QString, QVariant>> valores{
        {"CLI_NOMEFANTASIA", "FANTASIA"},
        {"CLI_INSCESTRG", "MG1234567"},
        {"CLI_INDIE", "1"},
        {"CLI_SUFRAMA", "123456789"},
        {"CLI_PAI", "PAI"},
        {"CLI_MAE", "MAE"},
        {"CLI_DTNASCIMENTO", QDate(1980, 5, 6)},
        {"CLI_NATURALIDADE", "UBERABA"},
        {"CLI_CONJUGE", "CONJUGE"},
        {"CLI_DTNASCCONJUGE", QDate(1982, 7, 8)},
        {"CLI_EMAIL", "a@b.com"},
        {"CLI_WEBSITE", "www.b.com"},
        {"CLI_FOTO", QByteArray("\x89PNG\0\1", 6)},
        {"CLI_OBSERVACAO", "OBS"},
        {"CLI_ENDERECO", "RUA A"},
        {"CLI_ENDNUMERO", "1"},
        {"CLI_ENDCOMPLEMENTO", "AP 2"},
        {"CLI_ENDBAIRRO", "CENTRO"},
        {"CLI_ENDCIDADE", "UBERLANDIA"},
        {"CLI_ENDUF", "SP"},
        {"CLI_ENDCEP", "01001000"},
        {"CLI_ENDCOB", "RUA B"},
        {"CLI_ENDCOBNUMERO", "2"},
        {"CLI_ENDCOBCOMPLEMENTO", "SALA 3"},
        {"CLI_ENDCOBBAIRRO", "BAIRRO B"},
        {"CLI_ENDCOBCIDADE", "CIDADE B"},
        {"CLI_ENDCOBUF", "RJ"},
        {"CLI_ENDCOBCEP", "20040002"},
        {"CLI_EMPRESA", "EMPRESA"},
        {"CLI_EMPENDERECO", "RUA C"},
        {"CLI_EMPENDNUMERO", "3"},
        {"CLI_EMPENDCOMPLEMENTO", "LOJA"},
        {"CLI_EMPENDBAIRRO", "BAIRRO C"},
        {"CLI_EMPENDCIDADE", "CIDADE C"},
        {"CLI_EMPENDUF", "BA"},
        {"CLI_EMPENDCEP", "40010000"},
        {"CLI_EMPFONE", "7133334444"},
        {"CLI_DTALTERACAO", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))},
        {"CLI_ESTCIVIL", "C"},
        {"CLI_SITUACAO", "S"},
        {"CLI_VLRLIMITE", QVariant::fromValue(Currency::FromInt(500))},
        {"CLI_VLRSALARIO", QVariant::fromValue(Currency::FromInt(3000))},
        {"CLI_IDPROFISSAO", 4},
        {"CLI_IDGRUPO", 3},
        {"CLI_TPPESSOA", "J"},
        {"CLI_FILIAR_CLUBE_TIRO", "S"},
    };
    // A column name cannot be a bound parameter, so it is put into the SQL text, while the value
    // and the code are bound. Values such as SP, C and J differ from the new-card defaults MG, S
    // and F; with equal values a copied column would look the same as one left at its default.
    for (const auto& [coluna, valor] : valores)
        banco->Exec(
            QStringLiteral("update TBCLIENTE set %1 = :V where CLI_IDCLIENTE = :C").arg(coluna),
            {valor, origem});
    // Gives the source a phone, without which the later check that the clone has no phones would
    // prove nothing.
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '1', 'R')",
        {origem});

    Ficha f;
    f.persistencia->PrepararClone(origem);
    const QStringList copiadas{"CLI_CONJUGE",
                               "CLI_DTNASCCONJUGE",
                               "CLI_EMAIL",
                               "CLI_EMPENDBAIRRO",
                               "CLI_EMPENDCEP",
                               "CLI_EMPENDCIDADE",
                               "CLI_EMPENDCOMPLEMENTO",
                               "CLI_EMPENDERECO",
                               "CLI_EMPENDNUMERO",
                               "CLI_EMPENDUF",
                               "CLI_EMPFONE",
                               "CLI_EMPRESA",
                               "CLI_ENDBAIRRO",
                               "CLI_ENDCEP",
                               "CLI_ENDCIDADE",
                               "CLI_ENDCOB",
                               "CLI_ENDCOBBAIRRO",
                               "CLI_ENDCOBCEP",
                               "CLI_ENDCOBCIDADE",
                               "CLI_ENDCOBCOMPLEMENTO",
                               "CLI_ENDCOBNUMERO",
                               "CLI_ENDCOBUF",
                               "CLI_ENDCOMPLEMENTO",
                               "CLI_ENDERECO",
                               "CLI_ENDNUMERO",
                               "CLI_ENDUF",
                               "CLI_ESTCIVIL",
                               "CLI_IDGRUPO",
                               "CLI_IDPROFISSAO",
                               "CLI_MAE",
                               "CLI_OBSERVACAO",
                               "CLI_PAI",
                               "CLI_SUFRAMA",
                               "CLI_FOTO",
                               "CLI_TPPESSOA",
                               "CLI_VLRLIMITE",
                               "CLI_VLRSALARIO",
                               "CLI_WEBSITE"};
    // What a clone keeps of its own new card.
    const QList<std::pair<QString, QVariant>> proprias{{"CLI_IDCLIENTE", origem + 1},
                                                       {"CLI_RAZAOSOCIAL", kRegistroClonado},
                                                       {"CLI_NOMEFANTASIA", kRegistroClonado},
                                                       {"CLI_SITUACAO", "L"},
                                                       {"CLI_INDIE", "9"},
                                                       {"CLI_PRODUTORRURAL", "N"},
                                                       {"CLI_FILIAR_CLUBE_TIRO", "N"},
                                                       {"CLI_SINCRONIZADO", "N"},
                                                       {"CLI_CNPJCPF", QVariant()},
                                                       {"CLI_INSCESTRG", QVariant()},
                                                       {"CLI_DTNASCIMENTO", QVariant()},
                                                       {"CLI_NATURALIDADE", QVariant()},
                                                       {"CLI_DTALTERACAO", QVariant()}};
    // Collects the columns handled by either list, so that the loop over the card's own fields can
    // find one that nobody decided about. A column added to the card fails here until it is listed
    // as copied or as the clone's own.
    QStringList vistas;
    for (const QString& coluna : copiadas) {
        // The expected value is read back from the stored source row, so a value that the database
        // converts on writing is compared in its stored form.
        EXPECT_TRUE(platform::db::SameStoredValue(banco->Coluna(origem, coluna),
                                                  f.persistencia->Valor(coluna)))
            << coluna.toStdString();
        vistas << coluna;
    }
    for (const auto& [coluna, valor] : proprias) {
        const QVariant v = f.persistencia->Valor(coluna);
        // Nullness is compared first and the value only when one is expected, so a blank text in
        // place of a null is caught.
        EXPECT_EQ(v.isNull(), valor.isNull()) << coluna.toStdString();
        if (!valor.isNull()) {
            EXPECT_TRUE(platform::db::SameStoredValue(v, valor)) << coluna.toStdString();
        }
        vistas << coluna;
    }
    // Counted as covered without a value check: PrepararClone takes no date, so there is no known
    // moment to compare with.
    vistas << "CLI_DTCADASTRO";
    for (const QString& coluna : f.persistencia->Ficha().Fields())
        EXPECT_TRUE(vistas.contains(coluna)) << "column not covered: " << coluna.toStdString();
    EXPECT_EQ(f.persistencia->Telefones().RowCount(), 0);

    QString msg;
    // The clone has to pass the ordinary checks of a new card. Its copied state SP and postal code
    // 01001000 agree with each other; the same code is refused on a card that keeps the default
    // state MG.
    ASSERT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(origem + 1, "CLI_RAZAOSOCIAL").toString(), kRegistroClonado);
    // The picture contains a zero byte, so its length of 6 is given explicitly; without it the
    // literal would end after four bytes and the comparison would miss a truncated picture.
    EXPECT_EQ(banco->Coluna(origem + 1, "CLI_FOTO").toByteArray(), QByteArray("\x89PNG\0\1", 6));

    Ficha g;
    EXPECT_EQ(Erro([&] { g.persistencia->PrepararClone(999); }), kOrigemNaoLocalizada);
}

TEST_F(PersistenciaFichaClienteTest, ABlockWritesBWithoutAnyCheck) {
    // A card no save would accept: postal code, document and registration all invalid.
    const int codigo = banco->InserirCliente("BLOQUEAR", "12345678900");
    // The bad values are put in by SQL, since a save would not let them through.
    banco->Exec(
        "update TBCLIENTE set CLI_ENDCEP = '123', CLI_TPPESSOA = 'J', CLI_INSCESTRG = "
        "'999' where CLI_IDCLIENTE = :C",
        {codigo});
    Ficha f(true);
    f.Abrir(codigo);
    QString msg;
    // The refused edit comes first to show that this card really cannot pass the checks; otherwise
    // the confirmed block after it would say nothing about skipping them.
    ASSERT_EQ(f.Salvar(A::csEditar, msg), R::ccRejeitada);
    ASSERT_EQ(f.Salvar(A::csExcluir, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(codigo, "CLI_SITUACAO").toString(), "B");
    // The invalid document is still there as it was, so the block did not normalise or clear it on
    // the way.
    EXPECT_EQ(banco->Coluna(codigo, "CLI_CNPJCPF").toString(), "12345678900");
}

// Every write of the card marks the customer for the point-of-sale program and dates it.
TEST_F(PersistenciaFichaClienteTest, EverySaveBlockAndMarkLeavesTheCustomerToSynchronise) {
    // Each operation opens its own card or persistence when called, not when the list is built, so
    // it sees the rows as the loop has just reset them. The literal code 1 is the customer
    // inserted first, below.
    const std::vector<std::pair<const char*, std::function<R(QString&)>>> operacoes{
        {"save",
         [](QString& m) {
             Ficha f;
             f.Abrir(1);
             f.Definir("CLI_EMAIL", "x@y.com");
             return f.Salvar(A::csEditar, m);
         }},
        {"block",
         [](QString& m) {
             Ficha f;
             f.Abrir(1);
             return f.Salvar(A::csExcluir, m);
         }},
        {"mark",
         [](QString& m) {
             // Marking is not a save of a card, so it is called on the persistence directly: no
             // card is opened and no flow takes part.
             TPersistenciaFichaCliente p(BancoFichaCliente::kDefinicao, 0);
             return p.MarcarClientesParaSincronizar(m);
         }},
    };
    const int codigo = banco->InserirCliente("SINCRONIZAR");
    const int outro = banco->InserirCliente("OUTRO");
    for (const auto& [nome, operacao] : operacoes) {
        const QDateTime antiga(QDate(2001, 1, 1), QTime(0, 0));
        // Both customers are put back to synchronised and to an old date before each operation, so
        // that a mark left by the previous one cannot make this one pass.
        banco->Exec("update TBCLIENTE set CLI_SINCRONIZADO = 'S', CLI_DTALTERACAO = :D", {antiga});
        // One millisecond is taken off to leave some slack between the clock read here and the
        // time as stored.
        const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1);
        QString msg;
        ASSERT_EQ(operacao(msg), R::ccConfirmada) << nome << ": " << msg.toStdString();
        EXPECT_EQ(banco->Coluna(codigo, "CLI_SINCRONIZADO").toString(), "N") << nome;
        EXPECT_GE(banco->Coluna(codigo, "CLI_DTALTERACAO").toDateTime(), antes) << nome;
        // Save and block concern one customer, so the other must stay at S; only the mark reaches
        // it too. The name is wrapped in std::string because comparing two character pointers
        // would compare addresses and not texts.
        const bool todos = std::string(nome) == "mark";
        EXPECT_EQ(banco->Coluna(outro, "CLI_SINCRONIZADO").toString(), todos ? "N" : "S") << nome;
    }
}

// The required fields through the flow over the card as opened: full registration off needs
// the name only, on needs the card's fields in order and complete phones; nothing is written
// while one is missing.
TEST_F(PersistenciaFichaClienteTest, FullRegistrationDecidesTheRequiredFields) {
    const QString cabecalho = QStringLiteral("Preencha os campos obrigatórios:");
    // Fills exactly the seven fields that the OnNameOnly message lists. The name is set by the
    // loop and the state comes from the new card's default.
    const auto completar = [](Ficha& f) {
        for (const auto& [coluna, valor] :
             QList<std::pair<const char*, QVariant>>{{"CLI_CNPJCPF", kCPF},
                                                     {"CLI_ENDERECO", "RUA A"},
                                                     {"CLI_ENDBAIRRO", "CENTRO"},
                                                     {"CLI_ENDCIDADE", "BELO HORIZONTE"},
                                                     {"CLI_PAI", "PAI"},
                                                     {"CLI_MAE", "MAE"},
                                                     {"CLI_DTNASCIMENTO", QDate(1980, 1, 2)}})
            f.Definir(coluna, valor);
    };
    // The edit runs after the name is set, so a case describes only what it adds. The expected
    // text is compared whole, which also fixes the order of the listed fields.
    struct Caso {
        const char* nome;
        bool completo;
        std::function<void(Ficha&)> editar;
        QString esperado;  // empty: saved
    };
    // The phone without a type is put on an otherwise complete card, so that the phone is the only
    // reason left to refuse. The phone without a number comes second, after a complete one, to
    // show that the message counts phones from 1 and names the faulty one. Its number is a single
    // blank, which counts as missing, and it is refused even with full registration off.
    const Caso casos[] = {
        {"OffNameOnly", false, [](Ficha&) {}, {}},
        {"OnNameOnly", true, [](Ficha&) {},
         cabecalho + QStringLiteral("\r\n• CPF ou CNPJ\r\n• Endereço\r\n• Bairro\r\n• Cidade\r\n• "
                                    "Nome do pai\r\n• Nome da mãe\r\n• Data de nascimento")},
        {"OnComplete", true, completar, {}},
        {"OnPhoneWithoutType", true,
         [&](Ficha& f) {
             completar(f);
             f.persistencia->AdicionarTelefone("3133334444", "");
         },
         QStringLiteral("Telefone 1. ") + cabecalho + QStringLiteral("\r\n• Tipo")},
        {"OffPhoneWithoutNumber", false,
         [](Ficha& f) {
             f.persistencia->AdicionarTelefone("3133334444", "R");
             f.persistencia->AdicionarTelefone(" ", "C");
         },
         QStringLiteral("Telefone 2. ") + cabecalho + QStringLiteral("\r\n• Número")},
    };
    for (const Caso& c : casos) {
        // Removes the customer saved by an earlier case, so the count below is 1 or 0 for this
        // case alone.
        banco->Exec("delete from TBCLIENTE");
        Ficha f(c.completo);
        f.Abrir();
        f.Definir("CLI_RAZAOSOCIAL", "CADASTRO");
        c.editar(f);
        QString msg;
        const R r = f.Salvar(A::csIncluir, msg);
        EXPECT_EQ(r, c.esperado.isEmpty() ? R::ccConfirmada : R::ccRejeitada) << c.nome;
        // With an empty expectation this also requires a confirmed save to leave no message.
        EXPECT_EQ(msg, c.esperado) << c.nome;
        // The boolean is used as a number: a saved case expects 1 row, a refused one 0.
        EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), c.esperado.isEmpty())
            << c.nome;
    }
}

// A customer row held by another transaction fails the mark at once; nothing is marked.
TEST_F(PersistenciaFichaClienteTest, AMarkThatMeetsALockedRowIsRefusedWhole) {
    // This row is free to be updated. It is the one that shows whether a refused mark left part of
    // its work behind.
    const int livre = banco->InserirCliente("LIVRE");
    const int preso = banco->InserirCliente("PRESO");
    platform::db::Connection outra(banco->Params());
    platform::db::WriteTransaction t(outra);
    t.Start();
    // The update is not committed, so this transaction holds the row for as long as it stays open.
    outra.ExecSQL("update TBCLIENTE set CLI_EMAIL = 'x' where CLI_IDCLIENTE = :C", {preso});
    TPersistenciaFichaCliente p(BancoFichaCliente::kDefinicao, 0);
    QString msg;
    EXPECT_EQ(p.MarcarClientesParaSincronizar(msg), R::ccRejeitada);
    EXPECT_FALSE(msg.isEmpty());
    t.Rollback();
    // Still S although nobody held this row, so the refused mark was undone as a whole and not
    // only for the locked customer.
    EXPECT_EQ(banco->Coluna(livre, "CLI_SINCRONIZADO").toString(), "S");
    // The same persistence is used again, which shows that a refusal does not leave it unusable
    // once the lock is gone.
    EXPECT_EQ(p.MarcarClientesParaSincronizar(msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(livre, "CLI_SINCRONIZADO").toString(), "N");
}

TEST_F(PersistenciaFichaClienteTest, AForeignCustomerSkipsEveryCheck) {
    // Stores the document that the foreign card will repeat, so the duplicate check would have
    // something to find.
    banco->InserirCliente("PRIMEIRO", kCPF);
    Ficha f(true);
    f.Abrir();
    for (const auto& [coluna, valor] :
         QList<std::pair<const char*, QVariant>>{{"CLI_RAZAOSOCIAL", "FOREIGN LTD"},
                                                 {"CLI_ENDUF", "EX"},
                                                 {"CLI_ENDCEP", "ABC"},
                                                 {"CLI_CNPJCPF", kCPFMascarado},
                                                 {"CLI_TPPESSOA", "J"},
                                                 {"CLI_NOMEFANTASIA", "FOREIGN"},
                                                 {"CLI_INSCESTRG", "NOT AN IE"},
                                                 {"CLI_ENDERECO", "MAIN STREET"},
                                                 {"CLI_ENDBAIRRO", "DOWNTOWN"},
                                                 {"CLI_ENDCIDADE", "LISBOA"}})
        f.Definir(coluna, valor);
    QString msg;
    // With the state MG this document alone would be refused as a duplicate, as the case
    // MascaraNoNovo shows; here the state EX lets it through together with a postal code of
    // letters and a free-text registration.
    ASSERT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(f.Codigo(), "CLI_CNPJCPF").toString(), kCPFMascarado)
        << "a foreign document is kept as typed";
}

struct CasoDocumento {
    // Also used as the suffix of the generated test's name, so it must be unique among the cases
    // and consist of plain letters and digits.
    const char* nome;
    QString existente;  // document of a customer already stored ("" = none)
    // Rural producer flag of the stored customer, S or N; it has no effect when no customer is
    // stored.
    QString existenteRural;
    QString documento;  // typed on the new card
    // The same flag for the new card. The outcome can differ depending on which of the two has it.
    QString rural;
    QString uf;
    QString esperado;  // empty: saved
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// the struct. It makes a failure show the case name in place of raw bytes.
void PrintTo(const CasoDocumento& c, std::ostream* os) {
    *os << c.nome;
}

class DocumentoFichaTest : public PersistenciaFichaClienteTest,
                           public ::testing::WithParamInterface<CasoDocumento> {};

TEST_P(DocumentoFichaTest, DuplicatesAreFoundWhateverTheMask) {
    const CasoDocumento& c = GetParam();
    // The stored customer is inserted by SQL with its document exactly as given, mask included,
    // which a save through the flow would have reduced to digits.
    if (!c.existente.isEmpty())
        banco->InserirCliente("EXISTENTE", c.existente, c.existenteRural);
    Ficha f;
    f.Abrir();
    f.Definir("CLI_RAZAOSOCIAL", "NOVO");
    f.Definir("CLI_CNPJCPF", c.documento);
    f.Definir("CLI_PRODUTORRURAL", c.rural);
    f.Definir("CLI_ENDUF", c.uf);
    QString msg;
    const R r = f.Salvar(A::csIncluir, msg);
    if (c.esperado.isEmpty()) {
        ASSERT_EQ(r, R::ccConfirmada) << msg.toStdString();
        // Stored as its digits, and so handed back to the caller.
        EXPECT_EQ(banco->Coluna(f.Codigo(), "CLI_CNPJCPF").toString(),
                  NormalizarDocumento(c.documento));
        // The caller's draft must show the same digits as the row; otherwise the screen would keep
        // the typed mask while the table holds another text.
        EXPECT_EQ(f.gravado.Ficha.Identificacao.Documento, NormalizarDocumento(c.documento));
    } else {
        EXPECT_EQ(r, R::ccRejeitada);
        EXPECT_EQ(msg, c.esperado);
        // Counts by the new card's name, because the customer stored beforehand may be in the
        // table as well.
        EXPECT_EQ(
            banco->Scalar("select count(*) from TBCLIENTE where CLI_RAZAOSOCIAL = 'NOVO'").toInt(),
            0);
    }
}

// The new card's producer flag decides whether a repeated document is accepted: with S it passes
// whether the stored customer is N or S, as in ProdutorDepois and DoisProdutores, while
// ProdutorAntes, stored S and new N, is refused. Both sides are compared without punctuation or
// blanks, so a mask on the stored row does not hide it. The number ending in 26 fails because its
// first nine digits give 25, and a trailing letter is not dropped like punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoFichaTest,
    ::testing::Values(
        CasoDocumento{"Unico", "", "N", kCPFMascarado, "N", "MG", {}},
        CasoDocumento{"CNPJMascarado", "", "N", "11.222.333/0001-81", "N", "MG", {}},
        CasoDocumento{"MesmoCPF", kCPF, "N", kCPF, "N", "MG", kDocumentoDuplicado},
        CasoDocumento{"MascaraNoNovo", kCPF, "N", kCPFMascarado, "N", "MG", kDocumentoDuplicado},
        CasoDocumento{"MascaraNoGravado", kCPFMascarado, "N", kCPF, "N", "MG", kDocumentoDuplicado},
        CasoDocumento{"OutraMascara", " (529) 982,247/25 ", "N", kCPF, "N", "MG",
                      kDocumentoDuplicado},
        CasoDocumento{"DoisProdutores", kCPF, "S", kCPF, "S", "MG", {}},
        CasoDocumento{"ProdutorDepois", kCPF, "N", kCPF, "S", "MG", {}},
        CasoDocumento{"ProdutorAntes", kCPF, "S", kCPF, "N", "MG", kDocumentoDuplicado},
        CasoDocumento{"OutroCPF", kCPF, "N", "111.444.777-35", "N", "MG", {}},
        CasoDocumento{"Invalido", "", "N", "529.982.247-26", "N", "MG", kDocumentoInvalido},
        CasoDocumento{"Letras", "", "N", "52998224725x", "N", "MG", kDocumentoInvalido},
        CasoDocumento{"CNPJInvalido", "", "N", "11222333000180", "N", "MG", kDocumentoInvalido}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PersistenciaFichaClienteTest, AResavedCardDoesNotCollideWithItself) {
    Ficha f;
    f.Abrir();
    f.Definir("CLI_RAZAOSOCIAL", "PROPRIO");
    // Typed with its mask but stored as digits, so the second save starts from a card whose
    // document the first one rewrote.
    f.Definir("CLI_CNPJCPF", kCPFMascarado);
    QString msg;
    ASSERT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
    f.Definir("CLI_EMAIL", "novo@x.com");
    // The document is now in the table under this card's own code. The duplicate search has to
    // leave that code out, or no customer with a document could be edited. It also shows that the
    // cached rows follow the first save, since the update must match the row as stored.
    ASSERT_EQ(f.Salvar(A::csEditar, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco->Coluna(f.Codigo(), "CLI_EMAIL").toString(), "novo@x.com");
}

// The field of a natural person holds the identity card: checked only as a state registration
// once the customer is a rural producer (or a legal person).
TEST_F(PersistenciaFichaClienteTest, AnIdentityCardIsCheckedOnlyForARuralProducer) {
    struct Caso {
        const char* tipo;
        const char* rural;
        const char* inscricao;
        bool aceito;
    };
    // The first three rows use the same text and change only the kind of person or the producer
    // flag, so the different outcomes come from those alone. An empty registration and ISENTO pass
    // even for a producer.
    const Caso casos[] = {{"F", "N", "MG-12.345.678", true},
                          {"F", "S", "MG-12.345.678", false},
                          {"J", "N", "MG-12.345.678", false},
                          {"F", "S", "", true},
                          {"F", "S", "ISENTO", true}};
    for (const Caso& c : casos) {
        Ficha f;
        f.Abrir();
        f.Definir("CLI_RAZAOSOCIAL", "PESSOA");
        f.Definir("CLI_TPPESSOA", c.tipo);
        f.Definir("CLI_PRODUTORRURAL", c.rural);
        f.Definir("CLI_INSCESTRG", c.inscricao);
        QString msg;
        const R r = f.Salvar(A::csIncluir, msg);
        EXPECT_EQ(r, c.aceito ? R::ccConfirmada : R::ccRejeitada)
            << c.tipo << c.rural << " " << msg.toStdString();
        if (!c.aceito) {
            // Only the beginning is compared, because the constant ends in a blank and leaves room
            // for a detail after it.
            EXPECT_TRUE(msg.startsWith(kInscricaoInvalida)) << msg.toStdString();
        }
    }
}

TEST_F(PersistenciaFichaClienteTest, AnInvalidPostalCodeIsRefusedBeforeTheDatabase) {
    // The three fail for different reasons: seven digits instead of eight, letters, and a
    // well-formed code that does not belong to MG, the state a new card starts with.
    for (const char* cep : {"1234567", "ABCDEFGH", "01001000"}) {  // the last one is in SP
        Ficha f;
        f.Abrir();
        f.Definir("CLI_RAZAOSOCIAL", "CEP");
        f.Definir("CLI_ENDCEP", cep);
        QString msg;
        EXPECT_EQ(f.Salvar(A::csIncluir, msg), R::ccRejeitada) << cep;
        EXPECT_EQ(msg, kCEPInvalido) << cep;
    }
    Ficha f;
    f.Abrir();
    f.Definir("CLI_RAZAOSOCIAL", "CEP");
    // The counterpart of the refused codes: eight digits that agree with the default state MG, on
    // a card otherwise the same.
    f.Definir("CLI_ENDCEP", "30110000");
    QString msg;
    EXPECT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
}

TEST_F(PersistenciaFichaClienteTest, TextsTheColumnsCannotHoldAreRefusedNamingTheField) {
    struct Caso {
        const char* nome;
        std::function<void(Ficha&)> editar;
        QString campo;
    };
    // Two cases are one character too long for their columns, 51 and 501. The other two are short
    // but hold a character the column cannot store, a euro sign and a Cyrillic letter. One is in a
    // phone and one in a history row, so the child tables are checked as well as the customer row.
    const Caso casos[] = {
        {"LongName", [](Ficha& f) { f.Definir("CLI_RAZAOSOCIAL", QString(51, 'A')); },
         "Nome ou razão social"},
        {"Euro", [](Ficha& f) { f.Definir("CLI_ENDERECO", QString::fromUtf8("RUA 5 \u20ac")); },
         "Endereço"},
        {"PhoneContact",
         [](Ficha& f) {
             f.persistencia->AdicionarTelefone("3133334444", "R", {}, QString::fromUtf8("\u0416"));
         },
         "Contato"},
        {"LongHistory", [](Ficha& f) { f.persistencia->AdicionarHistorico(QString(501, 'H')); },
         "Histórico"},
    };
    for (const Caso& c : casos) {
        Ficha f;
        f.Abrir();
        f.Definir("CLI_RAZAOSOCIAL", "TEXTO");
        // Runs after the valid name is set, so that LongName can replace it and the other cases
        // fail only for their own field.
        c.editar(f);
        QString msg;
        EXPECT_EQ(f.Salvar(A::csIncluir, msg), R::ccRejeitada) << c.nome;
        // The message must name the field by the label the user sees, not by its column.
        EXPECT_TRUE(msg.contains(c.campo)) << c.nome << ": " << msg.toStdString();
    }
    // Checked once after the loop: a row left by one of the refused cases would show up in these
    // counts.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), 0);
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIFONE").toInt(), 0);
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIHISTORICO").toInt(), 0);
}

// Children are written row by row: an inserted history or firearm row is found again by the
// key its generator gave it, and a removed phone goes alone.
TEST_F(PersistenciaFichaClienteTest, ChildrenAreWrittenRowByRowAndReadBackByTheirKeys) {
    // Any value but 0 serves, as 0 stands for no user.
    const int usuario = 5;
    Ficha f(false, usuario);
    f.Abrir();
    f.Definir("CLI_RAZAOSOCIAL", "FILHOS");
    f.persistencia->AdicionarTelefone("3133334444", "R", "12", "ANA");
    f.persistencia->AdicionarTelefone("31999998888", "C");
    // The returned value is the index of the row in the cached table, not its key; it is used
    // below to read the key and later to edit the same row.
    const int h = f.persistencia->AdicionarHistorico("PRIMEIRA VISITA");
    f.persistencia->AdicionarArma("PISTOLA", ".380");
    QString msg;
    ASSERT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
    // The key was given to the cached row when it was added, so it can be read here without
    // reloading the card.
    const int chave = f.persistencia->Historico().Value(h, "CLIH_IDCLIHISTORICO").toInt();
    EXPECT_EQ(chave, 1);
    EXPECT_EQ(
        banco->Scalar("select CLIH_IDUSUARIO from TBCLIHISTORICO where CLIH_IDCLIHISTORICO = 1")
            .toInt(),
        usuario);
    EXPECT_EQ(banco->Scalar("select CLIH_DATA from TBCLIHISTORICO").toDate(), QDate::currentDate());
    EXPECT_EQ(banco->Scalar("select ID_TBCLIARMA from TBCLIARMA").toInt(), 1);
    ASSERT_EQ(f.gravado.Telefones.size(), 2);

    // A second save writes only what changed since.
    f.persistencia->Historico().SetValue(h, "CLIH_DESCRICAO", "PRIMEIRA VISITA, REVISTA");
    // Rows count from 0 in the order they were added, so 1 is the second phone, 31999998888.
    f.persistencia->Telefones().DeleteRow(1);
    f.persistencia->AdicionarArma("REVOLVER", ".38");
    ASSERT_EQ(f.Salvar(A::csEditar, msg), R::ccConfirmada) << msg.toStdString();
    // The aggregate joins the numbers with commas, so this equality proves both that the first
    // phone is still there and that it is the only one.
    EXPECT_EQ(banco->Scalar("select list(CLIF_FONE) from TBCLIFONE").toString(), "3133334444");
    EXPECT_EQ(banco->Scalar("select CLIH_DESCRICAO from TBCLIHISTORICO").toString(),
              "PRIMEIRA VISITA, REVISTA");
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIARMA").toInt(), 2);

    // Without a user no user is written.
    Ficha g;
    // A second card opened from the database with the default user 0, on the customer that the
    // first card has just edited.
    g.Abrir(f.Codigo());
    g.persistencia->AdicionarHistorico("SEM USUARIO");
    ASSERT_EQ(g.Salvar(A::csEditar, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_TRUE(banco
                    ->Scalar("select CLIH_IDUSUARIO from TBCLIHISTORICO where CLIH_DESCRICAO = "
                             "'SEM USUARIO'")
                    .isNull());
}

TEST_F(PersistenciaFichaClienteTest, TheLaterOfTwoCardsOnOneCustomerIsRefusedAndWritesNothing) {
    const int codigo = banco->InserirCliente("DISPUTADO");
    Ficha a, b;
    a.Abrir(codigo);
    // Both cards are loaded before either one saves, so the second keeps the column values from
    // before the first save.
    b.Abrir(codigo);
    a.Definir("CLI_EMAIL", "a@a.com");
    QString msg;
    ASSERT_EQ(a.Salvar(A::csEditar, msg), R::ccConfirmada) << msg.toStdString();

    b.Definir("CLI_EMAIL", "b@b.com");
    // A phone insert conflicts with nobody by itself. It is here to show that it is not kept when
    // the customer row is refused.
    b.persistencia->AdicionarTelefone("3100000000", "R");
    EXPECT_EQ(b.Salvar(A::csEditar, msg), R::ccRejeitada);
    EXPECT_TRUE(msg.startsWith(kNaoGravou)) << msg.toStdString();
    EXPECT_GT(msg.size(), kNaoGravou.size()) << "the row error follows";
    // The message is the fixed prefix followed by the row error, so cutting the prefix off must
    // give what Erro returns.
    EXPECT_EQ(b.persistencia->Erro(), msg.mid(kNaoGravou.size()));
    EXPECT_EQ(banco->Coluna(codigo, "CLI_EMAIL").toString(), "a@a.com");
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIFONE").toInt(), 0);
}

// Another workstation in the middle of a save with a document holds TBCLIENTE: this save fails
// at once with the server's lock-conflict text and writes nothing.
TEST_F(PersistenciaFichaClienteTest, TwoSavesWithDocumentsAtOnceTheSecondFailsAtOnce) {
    platform::db::Connection outra(banco->Params());
    // The second argument names the table to reserve, so the whole of TBCLIENTE is held from Start
    // on, with no row touched.
    platform::db::WriteTransaction primeira(outra, {"TBCLIENTE"});
    primeira.Start();

    // The conflict text belongs to the server and is not written into the test; a third connection
    // provokes the same conflict and its message becomes the expected one.
    QString conflito;
    {
        // The inner block ends the probe's transaction and connection before the real save, so
        // only the first reservation is left to collide with.
        platform::db::Connection terceira(banco->Params());
        platform::db::WriteTransaction t(terceira, {"TBCLIENTE"});
        try {
            t.Start();
        } catch (const platform::db::LockConflictError& e) {
            conflito = e.Mensagem();
        }
    }
    ASSERT_FALSE(conflito.isEmpty()) << "the reservation does not exclude a second one";

    Ficha f;
    // Opening a new card and taking its code work while the table is reserved; it is the save that
    // meets the conflict.
    f.Abrir();
    f.Definir("CLI_RAZAOSOCIAL", "COM DOCUMENTO");
    f.Definir("CLI_CNPJCPF", kCPF);
    QString msg;
    EXPECT_EQ(f.Salvar(A::csIncluir, msg), R::ccRejeitada);
    // The server's text arrives alone, without the kNaoGravou prefix that a failed row write puts
    // in front.
    EXPECT_EQ(msg, conflito);
    // The reservation is released before the count below reads the table, and before the same card
    // is saved again.
    primeira.Rollback();
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), 0);

    // Once the other save ended, the same card goes through.
    EXPECT_EQ(f.Salvar(A::csIncluir, msg), R::ccConfirmada) << msg.toStdString();
}

TEST_F(PersistenciaFichaClienteTest, ADatabaseThatChangesAWrittenValueRefusesTheCommit) {
    struct Caso {
        const char* gatilho;
        std::function<void(Ficha&)> editar;
    };
    // Each trigger replaces a value while the row is being written, so the write itself reports no
    // error and only reading the row back reveals the change. One case touches the customer row,
    // the other a phone.
    const Caso casos[] = {
        {"create trigger TESTE_MUDA for TBCLIENTE active before update position 10 as begin "
         "new.CLI_EMAIL = 'outro@x.com'; end",
         [](Ficha& f) { f.Definir("CLI_EMAIL", "meu@x.com"); }},
        {"create trigger TESTE_MUDA for TBCLIFONE active before insert position 10 as begin "
         "new.CLIF_CONTATO = 'OUTRO'; end",
         [](Ficha& f) { f.persistencia->AdicionarTelefone("3133334444", "R", {}, "MEU"); }},
    };
    const int codigo = banco->InserirCliente("VIGIADO");
    for (const Caso& c : casos) {
        banco->Exec(c.gatilho);
        Ficha f;
        f.Abrir(codigo);
        c.editar(f);
        QString msg;
        EXPECT_EQ(f.Salvar(A::csEditar, msg), R::ccRejeitada) << c.gatilho;
        EXPECT_EQ(msg, kDivergem);
        EXPECT_TRUE(banco->Coluna(codigo, "CLI_EMAIL").isNull()) << "rolled back";
        EXPECT_EQ(banco->Scalar("select count(*) from TBCLIFONE").toInt(), 0);
        // Both cases create a trigger of the same name, so it has to be gone before the next one
        // is created.
        banco->Exec("drop trigger TESTE_MUDA");
    }
}

TEST_F(PersistenciaFichaClienteTest, CataloguesPurchasesListAndFirearmsSwitch) {
    // Inserted against alphabetical order, so that finding ARQUITETO first below proves sorting
    // and not insertion order.
    banco->Exec("insert into TBPROFISSAO (PRO_IDPROFISSAO, PRO_DESCRICAO) values (1, 'PEDREIRO')");
    banco->Exec("insert into TBPROFISSAO (PRO_IDPROFISSAO, PRO_DESCRICAO) values (2, 'ARQUITETO')");
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (1, 'VAREJO')");
    const int codigo = banco->InserirCliente("COMPRADOR");
    const int outro = banco->InserirCliente("ANTONIO");
    banco->Exec("update TBCLIENTE set CLI_DTNASCIMENTO = '1990-07-15' where CLI_IDCLIENTE = :C",
                {codigo});
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '1111', 'R')",
        {codigo});
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '2222', 'C')",
        {codigo});
    const int vendedor = 70;
    banco->Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (70, 'VEND', "
        "'VENDEDOR')");
    // Inserts one sale with its items. A user of 0 is stored as null, a sale without a seller, and
    // the items are numbered from 1.
    const auto venda = [&](int id, int cliente, const QDateTime& data, int usuario,
                           QList<int> itens) {
        banco->Exec(
            "insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_IDUSUARIO, VEN_DATA, "
            "VEN_SITUACAO) values (:I, :C, :U, :D, 'F')",
            {id, cliente, usuario ? QVariant(usuario) : QVariant(), data});
        int n = 0;
        for (int valor : itens)
            banco->Exec(
                "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_VLRTOTAL) values "
                "(:I, :N, :V)",
                {id, ++n, valor});
    };
    // The dates sit on the edges of March 2026: one minute before it, its first instant, its last
    // second and the first instant of April. Sale 14 falls inside the month but belongs to another
    // customer, so 11 and 12 are the ones expected.
    venda(10, codigo, QDateTime(QDate(2026, 2, 28), QTime(23, 59)), 0, {5});
    venda(11, codigo, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), vendedor, {10, 20});
    venda(12, codigo, QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)), 0, {7});
    venda(13, codigo, QDateTime(QDate(2026, 4, 1), QTime(0, 0)), 0, {1});
    venda(14, outro, QDateTime(QDate(2026, 3, 10), QTime(10, 0)), 0, {99});

    Ficha f;
    f.Abrir(codigo);
    platform::db::MemoryTable compras;
    // The day has no influence: the 17th stands for the whole month, and sales from the 1st and
    // the 31st are both returned.
    f.persistencia->CarregarCompras(compras, QDate(2026, 3, 17));
    ASSERT_EQ(compras.RecordCount(), 2);
    compras.First();
    EXPECT_EQ(compras.Value("VEN_IDVENDA").toInt(), 11);
    // The total is the sum of the sale's two items, 10 and 20.
    EXPECT_EQ(compras.Value("VEN_VLRCOMPRA").value<Currency>(), Currency::FromInt(30));
    EXPECT_EQ(compras.Value("VEN_USUNOME").toString(), "VENDEDOR");
    compras.Next();
    // This sale has no seller, and it must not drop out of the list for that reason.
    EXPECT_EQ(compras.Value("VEN_IDVENDA").toInt(), 12);

    platform::db::MemoryTable grupos, profissoes, tipos;
    f.persistencia->CarregarCatalogos(grupos, profissoes, &tipos);
    EXPECT_EQ(grupos.RecordCount(), 1);
    ASSERT_EQ(profissoes.RecordCount(), 2);
    profissoes.First();
    EXPECT_EQ(profissoes.Value("PRO_DESCRICAO").toString(), "ARQUITETO");
    // The test inserted no phone types, so these three come with the test database.
    EXPECT_EQ(tipos.RecordCount(), 3);
    f.persistencia->CarregarCatalogos(grupos, profissoes);
    // The rows are sorted in the inner query and joined with an empty separator, which lets one
    // text check both the codes and their number.
    EXPECT_EQ(banco
                  ->Scalar("select list(ID_ESTADOCIVIL, '') from (select ID_ESTADOCIVIL from "
                           "TB_ESTADOCIVIL order by ID_ESTADOCIVIL)")
                  .toString(),
              "CDOSV");
    // Reuses a table that held three rows; one row afterwards shows that loading replaces the
    // content and does not add to it.
    f.persistencia->CarregarCatalogo(
        "select TPF_DESCRICAO from TBTIPOFONE where TPF_IDTIPOFONE = :T", tipos, {"L"});
    EXPECT_EQ(tipos.RecordCount(), 1);

    platform::db::Connection c(banco->Params());
    platform::db::MemoryTable lista;
    CarregarClientesManutencao(c, lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.Value("CLI_RAZAOSOCIAL").toString(), "ANTONIO");
    lista.Next();
    // Taken from the birth date 1990-07-15: the month number, 7.
    EXPECT_EQ(lista.Value("MESANIVERSARIO").toInt(), 7);
    // Both numbers arrive in one text. Their order is not checked, only that each is in it.
    const QString telefones = lista.Value("TELEFONES").toString();
    EXPECT_TRUE(telefones.contains("1111") && telefones.contains("2222"))
        << telefones.toStdString();

    // With no company row in the table yet the answer is false, not an error.
    EXPECT_FALSE(EmpresaComercializaArmas(c));
    banco->Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_COMERCIALIZA_ARMAS_FOGO) values (1, 'S')");
    EXPECT_TRUE(EmpresaComercializaArmas(c));
}

// The duplicate check writes the document rule exactly as the expression index declares it,
// and the rule in SQL gives what NormalizarDocumento gives.
TEST_F(PersistenciaFichaClienteTest, TheDocumentRuleIsTheIndexedExpression) {
    // Firebird keeps the text of an index expression in its system tables, and an expression index
    // serves only queries that use the same expression. If the two drift apart the duplicate check
    // would still work but could no longer use the index.
    const QString fonte = banco
                              ->Scalar(
                                  "select RDB$EXPRESSION_SOURCE from RDB$INDICES where "
                                  "RDB$INDEX_NAME = 'IDX_TBCLIENTE_DOCUMENTO'")
                              .toString()
                              .trimmed();
    EXPECT_EQ(fonte, "(" + ExpressaoDocumentoNormalizado("CLI_CNPJCPF") + ")");
    // The samples cover surrounding blanks, each mask character, blanks between digits, letters
    // and an empty text.
    for (const QString& d : {QString(" 529.982.247-25 "), QString("(11) 222,333/0001-81"),
                             QString("52 99 82"), QString("AB.CD/12"), QString("")}) {
        // The parameter is cast because by itself it has no type the server could infer here.
        // RDB$DATABASE has a single row, so the query gives one value.
        const QString sql = "select " + ExpressaoDocumentoNormalizado("cast(:D as varchar(40))") +
                            " from RDB$DATABASE";
        EXPECT_EQ(banco->Scalar(sql, {d}).toString(), NormalizarDocumento(d)) << d.toStdString();
    }
}

// The persistence of a card whose link is cut right after its commit goes out.
class PersistenciaComRelay : public TPersistenciaFichaCliente {
public:
    // Keeps only a reference to the relay, so the relay must outlive this object.
    PersistenciaComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TPersistenciaFichaCliente(definicao, 0), relay_(relay) {}

protected:
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        // Armed only here, so that opening the card, writing the rows and reading them back pass
        // through the relay untouched. Arming earlier would cut the link before the commit, and
        // the outcome would be a plain failure instead of an unknown one.
        relay_.Armar();
        TPersistenciaFichaCliente::ConfirmarTransacao(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(PersistenciaFichaClienteServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoFichaCliente banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the port differs: the persistence reaches the same server through the relay, while
    // banco keeps its direct connection.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    // The persistence finds its connection by name, so the definition must be registered before
    // the card is opened.
    teste::RegistrarDefinicao("FichaClienteRelay", viaRelay);

    auto persistencia = std::make_shared<PersistenciaComRelay>("FichaClienteRelay", relay);
    TFluxoGravacaoFichaCliente fluxo(persistencia, TPermissoesCadastroSimples::Todas(), false);
    persistencia->Abrir(0, QDateTime::currentDateTime());
    persistencia->DefinirValor("CLI_RAZAOSOCIAL", "PERDIDO");
    persistencia->AdicionarTelefone("3133334444", "R");
    // Taken after the edits, as the flow is to be started with the card as it stands now.
    TRascunhoFichaCliente dados = persistencia->Rascunho();
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, dados));
    QString msg;
    // The commit went out but no answer came back, so the rows may or may not be stored. Reporting
    // either success or refusal could be wrong.
    EXPECT_EQ(fluxo.Salvar(dados, msg), R::ccIndeterminada) << msg.toStdString();
    // Confirms that the relay did cut the link, so the outcome above is not due to some other
    // failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_TRUE(persistencia->Ficha().HasChanges()) << "the change log is kept";
    EXPECT_TRUE(persistencia->Telefones().HasChanges());

    // Saving again could store the card twice if the first commit had gone through, so the flow
    // refuses without trying.
    EXPECT_EQ(fluxo.Salvar(dados, msg), R::ccRejeitada) << "no further save of that card";
    EXPECT_EQ(msg, framework::kOperacaoIndisponivel);
    // The flow does not let the card close while the outcome is unknown; it has to be ended
    // explicitly as unconfirmed first.
    EXPECT_FALSE(fluxo.PodeFechar());
    fluxo.EncerrarSemConfirmar();
    EXPECT_TRUE(fluxo.PodeFechar());
}

}  // namespace
}  // namespace registrations
