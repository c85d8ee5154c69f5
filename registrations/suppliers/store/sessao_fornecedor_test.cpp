/*
 * Runs the supplier edit session against a test database, from defaults and validations to
 * conflicts between sessions, deletions, imports and a commit whose answer is lost. The tests put
 * rows in place with direct SQL through Banco, act through a session and read the result back with
 * SQL, so the session's cache does not vouch for itself. Several tests loop over a table of cases
 * and restore the data at the start of each turn. The last test replaces the session with a small
 * fake and needs no database.
 */
#include "registrations/suppliers/store/sessao_fornecedor.h"

#include "framework/cadastro/store/conflito_gravacao.h"

#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "registrations/customers/testing/sessao_cadastro_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace registrations {
namespace {

using namespace mensagens_fornecedor;
using R = framework::TConfirmacaoCadastro;

// A CPF of 11 digits and a CNPJ of 14, the lengths on either side of the session's test for more
// than 11 characters. The third constant is the same CNPJ with its mask, so one form can be stored
// and the other typed.
const QString kCPF = QStringLiteral("52998224725");
const QString kCNPJ = QStringLiteral("11222333000181");
const QString kCNPJMascarado = QStringLiteral("11.222.333/0001-81");

// A fresh database for one test with helpers that write and read suppliers directly.
class Banco : public teste::BancoCadastro {
public:
    explicit Banco(testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoCadastro(kDefinicao, modo) {}
    // Code that opens its own connection, such as the import sessions and
    // FornecedorBaseICMSComIPI, reaches the test database by this name.
    inline static const QString kDefinicao = QStringLiteral("FornecedorTeste");
    inline static const QString kDefinicaoRelay = QStringLiteral("FornecedorRelay");
    // Bypasses the session and its checks, so a test can store what Gravar would refuse, such as
    // the same document twice or one with its mask.
    int Inserir(const QString& nome, const QVariant& documento = {},
                const QString& uf = QStringLiteral("MG")) {
        // The code comes from the generator that the session also uses, so suppliers created later
        // by a session do not meet a code already taken.
        const int codigo = NovoCodigo("GEN_TBFORNECEDOR_ID");
        Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, "
            "FOR_ENDUF, FOR_TPPESSOA) values (:C, :N, :D, :U, 'F')",
            {codigo, nome, documento, uf});
        return codigo;
    }
    void Telefone(int fornecedor, const QString& numero, const QString& tipo,
                  const QVariant& ramal = {}, const QVariant& contato = {}) {
        Exec(
            "insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO, FORF_RAMAL, "
            "FORF_CONTATO) values (:F, :N, :T, :R, :C)",
            {fornecedor, numero, tipo, ramal, contato});
    }
    QVariant Coluna(int fornecedor, const QString& coluna) {
        // The column goes into the text of the statement because an SQL parameter can stand for a
        // value but not for a name.
        return Scalar(
            QStringLiteral("select %1 from TBFORNECEDOR where FOR_IDFORNECEDOR = :C").arg(coluna),
            {fornecedor});
    }
    // Gives all phones as one text ordered by number and type, for example "1111/R/-/-
    // 2222/C/5/ANA", with "-" for a null. The coalesce is needed because joining a null makes the
    // whole text null, and list leaves nulls out, so the phone would vanish from the result.
    // Without phones the text is empty.
    QString Telefones(int fornecedor) {
        return Scalar(
                   "select list(T, ' ') from (select FORF_FONE || '/' || FORF_TIPO || '/' || "
                   "coalesce(FORF_RAMAL, '-') || '/' || coalesce(FORF_CONTATO, '-') as T from "
                   "TBFORFONE where FORF_IDFORNECEDOR = :F order by FORF_FONE, FORF_TIPO)",
                   {fornecedor})
            .toString();
    }
};

class SessaoFornecedorTest : public teste::SessaoCadastroTest<Banco, TFornecedorSessaoFireDAC> {};

TEST_F(SessaoFornecedorTest, ANewSupplierStartsInTheCompanysState) {
    EXPECT_EQ(Nova()->Valor("FOR_ENDUF").toString(), "MG") << "before a company is registered";
    banco->Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF) values (1, 'PADARIA', "
        "'SP')");
    EXPECT_EQ(Nova()->Valor("FOR_ENDUF").toString(), "SP");
    // Stored with MG while the company is now in SP, so the value read must come from the row and
    // not from the default.
    const int mineiro = banco->Inserir("MINEIRO");
    EXPECT_EQ(Nova(mineiro)->Valor("FOR_ENDUF").toString(), "MG")
        << "a stored supplier keeps its own";
}

TEST_F(SessaoFornecedorTest, ANewSupplierHasTheDefaultsAndReadsBackWithItsPhones) {
    auto s = Nova();
    s->DefinirValor("FOR_RAZAOSOCIAL", "ACME");
    // No type is given, so the default "R" is what the phone text further down shows.
    s->AdicionarTelefone("3133334444");
    const auto r = s->Gravar();
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.isEmpty());
    // The database is fresh, so the generator hands out its first code.
    EXPECT_EQ(r.Codigo, 1);
    const QList<std::pair<const char*, QVariant>> esperado{
        {"FOR_TPPESSOA", "F"},
        {"FOR_MEEPP", "N"},
        {"FOR_ENDUF", "MG"},
        {"FOR_TIPOFRETE", "1"},
        {"FOR_BSICMSIPI", "N"},
        {"FOR_BSICMSFRETE", "N"},
        {"FOR_BSICMSDESPESAS", "N"},
        {"FOR_BSICMSSEGURO", "N"},
        {"FOR_PAG_QTPARCELAS", 1},
        {"FOR_PAG_INTERVALO", 30},
        {"FOR_PAG_PRIMEIRAAVISTA", "N"},
        {"FOR_PAG_DIFERENCA1PARCELA", "N"},
        {"FOR_PAG_TPJURO", "P"},
        {"FOR_PAG_TPTAXAJURO", "D"},
        {"FOR_PAG_TPDESCONTO", "P"},
        {"FOR_PAG_IDNATLANCAMENTO", 1},
    };
    // Compared as text, so that the number 1 and a stored "1" count as equal. The amount after the
    // loop is compared as a number, since its text may carry decimals.
    for (const auto& [coluna, valor] : esperado)
        EXPECT_EQ(banco->Coluna(1, coluna).toString(), valor.toString()) << coluna;
    EXPECT_EQ(banco->Coluna(1, "FOR_PAG_VLJURO").toDouble(), 0.0);
    EXPECT_TRUE(banco->Coluna(1, "FOR_CNPJCPF").isNull());
    EXPECT_EQ(banco->Telefones(1), "3133334444/R/-/-");

    // The same session edits again without colliding with itself.
    s->DefinirValor("FOR_NOMEFANTASIA", "ACME LTDA");
    EXPECT_EQ(s->Gravar().Estado, R::ccConfirmada);
    EXPECT_EQ(banco->Coluna(1, "FOR_NOMEFANTASIA").toString(), "ACME LTDA");
    EXPECT_FALSE(FornecedorBaseICMSComIPI(1, Banco::kDefinicao));
    // There is no where clause because this supplier is the only row.
    banco->Exec("update TBFORNECEDOR set FOR_BSICMSIPI = 'S'");
    EXPECT_TRUE(FornecedorBaseICMSComIPI(1, Banco::kDefinicao));
    // An unknown code answers false and does not raise.
    EXPECT_FALSE(FornecedorBaseICMSComIPI(99, Banco::kDefinicao));
}

// The checks run in their order and the first failure is the message; nothing is written.
TEST_F(SessaoFornecedorTest, TheValidationsRunInOrderWithTheirTexts) {
    // The reason the validator gives for an empty registration is fetched here, because the
    // expected message is kInscricaoInvalida followed by that reason.
    QString ieVazia;
    platform::fxutil::InscricaoEstadualValida(QString(), "MG", ieVazia);
    ASSERT_FALSE(ieVazia.isEmpty()) << "the validator refuses an empty registration";
    struct Caso {
        const char* nome;
        // Changes a supplier that would otherwise be saved, so that the case alone decides the
        // outcome.
        std::function<void(TFornecedorSessaoFireDAC&)> preparar;
        QString esperado;  // empty: saved
    };
    // Builds an edit of one column. Both values are captured by copy because the returned function
    // is called long after this one has ended.
    const auto campo = [](const char* c, QVariant v) {
        return [c, v](TFornecedorSessaoFireDAC& s) { s.DefinirValor(c, v); };
    };
    // No company is registered, so each new supplier starts in MG. That is why 30130010 is
    // accepted as a postal code and 01310100 is not.
    const Caso casos[] = {
        {"no legal name", campo("FOR_RAZAOSOCIAL", "   "),
         QStringLiteral("Preencha os campos obrigatórios:\r\n• Razão social")},
        {"name first, before the document",
         [](TFornecedorSessaoFireDAC& s) {
             // The name is missing and the document is wrong too, yet only the name may be
             // reported.
             s.DefinirValor("FOR_RAZAOSOCIAL", QVariant());
             s.DefinirValor("FOR_CNPJCPF", "123");
         },
         QStringLiteral("Preencha os campos obrigatórios:\r\n• Razão social")},
        {"abroad skips every check",
         [](TFornecedorSessaoFireDAC& s) {
             // With the state "EX" the validation returns right after the name, so none of the
             // next three values is looked at.
             s.DefinirValor("FOR_ENDUF", "EX");
             s.DefinirValor("FOR_CNPJCPF", "123");
             s.DefinirValor("FOR_INSCESTRG", "XYZ");
             s.DefinirValor("FOR_ENDCEP", "1");
         },
         {}},
        {"bad document", campo("FOR_CNPJCPF", "52998224700"), kDocumentoInvalido},
        {"CNPJ with empty registration", campo("FOR_CNPJCPF", kCNPJ), kInscricaoInvalida + ieVazia},
        {"CNPJ with a valid registration",
         [](TFornecedorSessaoFireDAC& s) {
             // Fourteen digits make the registration count, and the mask must not get in the way
             // of either check.
             s.DefinirValor("FOR_CNPJCPF", kCNPJMascarado);
             s.DefinirValor("FOR_INSCESTRG", "0623079040081");
         },
         {}},
        {"a CPF's identity card is not checked",
         [](TFornecedorSessaoFireDAC& s) {
             // Eleven digits are not more than 11, so the registration column may hold an identity
             // card in any form.
             s.DefinirValor("FOR_CNPJCPF", kCPF);
             s.DefinirValor("FOR_INSCESTRG", "MG-12.345.678");
         },
         {}},
        {"postal code of six digits", campo("FOR_ENDCEP", "301300"), kCEPInvalido},
        {"postal code of another state", campo("FOR_ENDCEP", "01310100"), kCEPInvalido},
        {"postal code of the state", campo("FOR_ENDCEP", "30130010"), {}},
        {"masked postal code of the state", campo("FOR_ENDCEP", "30.130-010"), {}},
        {"phone without type",
         [](TFornecedorSessaoFireDAC& s) { s.AdicionarTelefone("3133334444", QString()); },
         QStringLiteral("Preencha os campos obrigatórios:\r\n• Tipo de telefone")},
        {"phone without number", [](TFornecedorSessaoFireDAC& s) { s.AdicionarTelefone(" ", "R"); },
         QStringLiteral("Preencha os campos obrigatórios:\r\n• Telefone")},
    };
    for (const Caso& c : casos) {
        // Each case starts with an empty table, so the count afterwards is exactly 1 when saved
        // and 0 when refused.
        banco->Exec("delete from TBFORNECEDOR");
        auto s = Nova();
        // Set before the case runs, so that the first two cases can blank the name again.
        s->DefinirValor("FOR_RAZAOSOCIAL", "FORNECEDOR");
        c.preparar(*s);
        const auto r = s->Gravar();
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(r.Estado, R::ccConfirmada) << c.nome << ": " << r.Mensagem.toStdString();
            EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 1) << c.nome;
        } else {
            EXPECT_EQ(r.Estado, R::ccRejeitada) << c.nome;
            EXPECT_EQ(r.Mensagem, c.esperado) << c.nome;
            // A refused new supplier must come back without a code, so the caller cannot take it
            // for a stored one.
            EXPECT_EQ(r.Codigo, 0) << c.nome;
            EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 0) << c.nome;
        }
    }
    // The document is stored without its mask.
    banco->Exec("delete from TBFORNECEDOR");
    auto s = Nova();
    s->DefinirValor("FOR_RAZAOSOCIAL", "MASCARADO");
    s->DefinirValor("FOR_CNPJCPF", "529.982.247-25");
    const auto r = s->Gravar();
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(banco->Coluna(r.Codigo, "FOR_CNPJCPF").toString(), kCPF);
}

TEST_F(SessaoFornecedorTest, ADocumentTypedMaskedMeetsTheStoredDigitsNamingTheOtherSupplier) {
    banco->Inserir("PRIMEIRO", kCNPJ);
    // Kept for the end of the test, where a supplier in MG brings the same CPF.
    banco->Inserir("NO EXTERIOR", kCPF, "EX");
    auto s = Nova();
    s->DefinirValor("FOR_RAZAOSOCIAL", "SEGUNDO");
    // The leading blank and the mask both have to go before the text can equal the stored
    // 11222333000181.
    s->DefinirValor("FOR_CNPJCPF", " " + kCNPJMascarado);
    s->DefinirValor("FOR_INSCESTRG", "0623079040081");
    auto r = s->Gravar();
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Mensagem, "CPF/CNPJ já cadastrado para PRIMEIRO.");
    EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 2);

    // A supplier abroad is not compared; its document may repeat.
    auto e = Nova();
    e->DefinirValor("FOR_RAZAOSOCIAL", "OUTRO DE FORA");
    e->DefinirValor("FOR_ENDUF", "EX");
    // The same CNPJ as PRIMEIRO, accepted this time because the check is skipped for the state
    // "EX".
    e->DefinirValor("FOR_CNPJCPF", kCNPJ);
    EXPECT_EQ(e->Gravar().Estado, R::ccConfirmada);
    // Another supplier's CPF stored abroad still counts against a Brazilian one.
    auto b = Nova();
    b->DefinirValor("FOR_RAZAOSOCIAL", "BRASILEIRO");
    b->DefinirValor("FOR_CNPJCPF", "529.982.247-25");
    r = b->Gravar();
    EXPECT_EQ(r.Mensagem, "CPF/CNPJ já cadastrado para NO EXTERIOR.");
}

// Another workstation in the middle of a save with a document holds TBFORNECEDOR: this save
// fails at once, saying so in the system's words.
TEST_F(SessaoFornecedorTest, ASaveWhileTheTableIsReservedFailsAtOnce) {
    platform::db::Connection outra(banco->Params());
    // This transaction plays the other workstation. It keeps the table reserved until the Rollback
    // further down.
    platform::db::WriteTransaction primeira(outra, {"TBFORNECEDOR"});
    primeira.Start();
    QString conflito;
    {
        // A third connection first proves that a second reservation is refused while the first one
        // stands. Without that, the rejection of the session's save could have some other cause.
        platform::db::Connection terceira(banco->Params());
        platform::db::WriteTransaction t(terceira, {"TBFORNECEDOR"});
        try {
            t.Start();
        } catch (const platform::db::LockConflictError& e) {
            conflito = e.Mensagem();
        }
    }
    ASSERT_FALSE(conflito.isEmpty());
    auto s = Nova();
    s->DefinirValor("FOR_RAZAOSOCIAL", "COM DOCUMENTO");
    // The document is what makes the save ask for the reservation; a supplier without one would
    // not compete for the table.
    s->DefinirValor("FOR_CNPJCPF", kCPF);
    auto r = s->Gravar();
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Mensagem, framework::MensagemConflitoGravacao("COM DOCUMENTO"));
    primeira.Rollback();
    EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 0);
    // The rejected save left the edits in the cache, so the same session can simply try again once
    // the table is free.
    r = s->Gravar();
    EXPECT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
}

TEST_F(SessaoFornecedorTest, AnEditOfARowChangedInAnotherSessionIsRefused) {
    const int codigo = banco->Inserir("ORIGINAL");
    banco->Telefone(codigo, "1111", "R");
    struct Caso {
        const char* nome;
        const char* mudanca;
        std::function<void(TFornecedorSessaoFireDAC&)> editar;
    };
    // The other session changes one column and this one edits a different column of the same row.
    // The save is refused all the same, because an update is matched on every column as it was
    // read.
    const Caso casos[] = {
        {"supplier", "update TBFORNECEDOR set FOR_CONTATO = 'OUTRO'",
         [](TFornecedorSessaoFireDAC& s) { s.DefinirValor("FOR_EMAIL", "a@a.com"); }},
        {"phone", "update TBFORFONE set FORF_RAMAL = '9'",
         [](TFornecedorSessaoFireDAC& s) { s.Telefones().SetValue(0, "FORF_CONTATO", "ANA"); }},
    };
    for (const Caso& c : casos) {
        // Opened before the change is made, so its copy is out of date. The second turn opens a
        // new session and already sees the contact changed in the first, which leaves only the
        // phone stale.
        auto s = Nova(codigo);
        banco->Exec(c.mudanca);
        c.editar(*s);
        const auto r = s->Gravar();
        EXPECT_EQ(r.Estado, R::ccRejeitada) << c.nome;
        EXPECT_EQ(r.Mensagem, framework::MensagemConflitoGravacao("ORIGINAL")) << c.nome;
    }
    // Neither edit reached the database, while the other session's extension 9 is still there.
    EXPECT_TRUE(banco->Coluna(codigo, "FOR_EMAIL").isNull());
    EXPECT_EQ(banco->Telefones(codigo), "1111/R/9/-");
}

TEST_F(SessaoFornecedorTest, ADeletionMeetsTheChangesOfAnotherSession) {
    struct Caso {
        const char* nome;
        const char* mudanca;
        QString esperado;
    };
    // Each change reaches a different part of the check. An added phone shows only in the count,
    // while a changed extension or contact keeps number and type and shows only in the comparison
    // of values. The last statement sets the code to itself, so it takes the :F parameter like the
    // others and still alters nothing.
    const Caso casos[] = {
        {"phone added", "insert into TBFORFONE values (:F, '2222', 'C', null, null)",
         kTelefonesMudaram},
        {"extension changed", "update TBFORFONE set FORF_RAMAL = '12' where FORF_IDFORNECEDOR = :F",
         kTelefonesMudaram},
        {"contact emptied", "update TBFORFONE set FORF_CONTATO = '' where FORF_IDFORNECEDOR = :F",
         kTelefonesMudaram},
        {"phone removed", "delete from TBFORFONE where FORF_IDFORNECEDOR = :F", kTelefonesMudaram},
        {"supplier gone", "delete from TBFORNECEDOR where FOR_IDFORNECEDOR = :F", kJaExcluido},
        {"nothing changed",
         "update TBFORNECEDOR set FOR_IDFORNECEDOR = FOR_IDFORNECEDOR where 1 = :F",
         {}},
    };
    for (const Caso& c : casos) {
        // The last case expects both tables to end empty, so this delete has to take the phones
        // left by the refused cases along with their suppliers.
        banco->Exec("delete from TBFORNECEDOR");
        const int codigo = banco->Inserir("A EXCLUIR");
        banco->Telefone(codigo, "1111", "R", QVariant(), "JOSE");
        int antes = 0;
        // Saves a deletion after the given change. antes comes back with the number of rows in
        // both tables, which a refused deletion must leave as it was.
        const auto r = GravarExclusaoApos(codigo, c.mudanca, {"TBFORNECEDOR", "TBFORFONE"}, antes);
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(r.Estado, R::ccConfirmada) << c.nome << r.Mensagem.toStdString();
            EXPECT_EQ(r.Codigo, codigo);
            EXPECT_EQ(banco->Contar("TBFORNECEDOR") + banco->Contar("TBFORFONE"), 0);
        } else {
            EXPECT_EQ(r.Estado, R::ccRejeitada) << c.nome;
            EXPECT_EQ(r.Mensagem, c.esperado) << c.nome;
            EXPECT_EQ(banco->Contar("TBFORNECEDOR") + banco->Contar("TBFORFONE"), antes)
                << c.nome << ": nothing deleted";
        }
    }
}

TEST_F(SessaoFornecedorTest, ADatabaseThatChangesAWrittenValueRefusesTheCommit) {
    const int codigo = banco->Inserir("VIGIADO");
    // Each trigger alters a value on its way into the table, so the row read back differs from the
    // one the session wrote. The first acts on the supplier's update and the second on the phone's
    // insert.
    const char* gatilhos[] = {
        "create trigger TESTE_MUDA for TBFORNECEDOR active before update position 10 as begin "
        "new.FOR_EMAIL = 'outro@x.com'; end",
        "create trigger TESTE_MUDA for TBFORFONE active before insert position 10 as begin "
        "new.FORF_CONTATO = 'OUTRO'; end",
    };
    for (const char* g : gatilhos) {
        banco->Exec(g);
        auto s = Nova(codigo);
        // Supplier and phone are both edited in each turn, so whichever trigger is active gets its
        // chance to act.
        s->DefinirValor("FOR_EMAIL", "meu@x.com");
        s->AdicionarTelefone("3133334444", "R", {}, "MEU");
        const auto r = s->Gravar();
        EXPECT_EQ(r.Estado, R::ccRejeitada) << g;
        EXPECT_EQ(r.Mensagem, kDivergem);
        // The phone and the e-mail share one transaction, so a difference in either must undo
        // both.
        EXPECT_TRUE(banco->Coluna(codigo, "FOR_EMAIL").isNull()) << "rolled back";
        EXPECT_EQ(banco->Contar("TBFORFONE"), 0);
        // Dropped so that the next turn can reuse the name and runs with its own trigger alone.
        banco->Exec("drop trigger TESTE_MUDA");
    }
}

// Firebird uses an expression index only when the query's expression matches the index's own. If
// the two texts drift apart, the duplicate check still finds its rows but without the index.
TEST_F(SessaoFornecedorTest, TheDocumentRuleIsTheIndexedExpression) {
    const QString fonte = banco
                              ->Scalar(
                                  "select RDB$EXPRESSION_SOURCE from RDB$INDICES where "
                                  "RDB$INDEX_NAME = 'IDX_TBFORNECEDOR_DOCUMENTO'")
                              .toString()
                              .trimmed();
    // The database keeps the source with the parentheses that enclose it, so they are added to the
    // expected text.
    EXPECT_EQ(fonte, "(" + ExpressaoDocumentoFornecedor("FOR_CNPJCPF") + ")");
}

// Builds an import line that passes the validations as long as the name and document are good. The
// person type follows the length without the mask: 14 characters give "J", while 11 or none give
// "F". Only "J" needs the registration, since a CNPJ without one is refused.
TDadosImportacaoFornecedor Dados(const QString& nome, const QString& documento,
                                 const QString& telefone = {}) {
    TDadosImportacaoFornecedor d;
    d.TipoPessoa = NormalizarDocumentoFornecedor(documento).size() > 11 ? "J" : "F";
    d.RazaoSocial = nome;
    d.Documento = documento;
    d.Telefone = telefone;
    d.UF = "MG";
    if (d.TipoPessoa == "J")
        d.Inscricao = "0623079040081";
    return d;
}

TEST_F(SessaoFornecedorTest, AnImportCountsNewUpdatedAndIgnoredLines) {
    const int conhecido = banco->Inserir("CONHECIDO", kCPF);
    // The same lines run twice, first leaving the known supplier alone and then updating it. The
    // two statements at the top of the loop undo what the first pass left behind.
    for (const bool atualizar : {false, true}) {
        banco->Exec("delete from TBFORNECEDOR where FOR_IDFORNECEDOR <> :C", {conhecido});
        banco->Exec("update TBFORNECEDOR set FOR_RAZAOSOCIAL = 'CONHECIDO'");
        TFornecedorSessaoFireDAC s(Banco::kDefinicao);
        // The number in each entry is the one reported back in LinhaErro when that line fails.
        const QVector<TLinhaImportacaoFornecedor> linhas{
            {2, Dados("NOVO", kCNPJMascarado)},
            {3, Dados("ATUALIZADO", "529.982.247-25")},
            {4, Dados("SEM DOCUMENTO", "")},
            {5, Dados("SEM DOCUMENTO", "")},
        };
        TResultadoImportacaoFornecedor r;
        ImportarFornecedores(s, linhas, atualizar, r);
        ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
        EXPECT_EQ(r.LinhaErro, 0);
        // The CNPJ is new, and so are the two lines without a document: a blank document matches
        // no supplier, not even another blank one.
        EXPECT_EQ(r.Novos, 3);
        EXPECT_EQ(r.Atualizados, atualizar ? 1 : 0);
        EXPECT_EQ(r.Ignorados, atualizar ? 0 : 1);
        EXPECT_EQ(banco->Coluna(conhecido, "FOR_RAZAOSOCIAL").toString(),
                  atualizar ? "ATUALIZADO" : "CONHECIDO");
        // The known supplier plus the three new ones, in both passes.
        EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 4);
        EXPECT_EQ(banco->Scalar("select count(*) from TBFORNECEDOR where FOR_CNPJCPF = :D", {kCNPJ})
                      .toInt(),
                  1)
            << "stored without its mask";
    }
}

TEST_F(SessaoFornecedorTest, ADocumentFoundTwiceStopsTheWholeImport) {
    banco->Inserir("UM", kCPF);
    // The same CPF as UM, stored with its mask. Only a comparison without the mask finds both
    // rows.
    banco->Inserir("OUTRO", "529.982.247-25");
    TFornecedorSessaoFireDAC s(Banco::kDefinicao);
    // The failure comes at the second entry, numbered 3, after a valid supplier with a phone. That
    // shows that the work already done is undone and that the last entry is not imported.
    const QVector<TLinhaImportacaoFornecedor> linhas{
        {2, Dados("PRIMEIRA", kCNPJ, "3133334444")},
        {3, Dados("REPETIDA", kCPF)},
        {4, Dados("DEPOIS", "")},
    };
    TResultadoImportacaoFornecedor r;
    ImportarFornecedores(s, linhas, true, r);
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Mensagem, kChaveRepetida);
    EXPECT_EQ(r.LinhaErro, 3);
    // The counters go back to zero too, since a total of one new supplier would describe a row
    // that no longer exists.
    EXPECT_EQ(r.Novos + r.Atualizados + r.Ignorados, 0);
    EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 2) << "nothing of the first line stays";
    EXPECT_EQ(banco->Contar("TBFORFONE"), 0);

    // A line refused by the validations names its line the same way.
    const QVector<TLinhaImportacaoFornecedor> invalida{{7, Dados("", "")}};
    // Session and result are reused on purpose: a failed import must not stop the next one, and
    // the old line number 3 has to give way to 7.
    ImportarFornecedores(s, invalida, true, r);
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.LinhaErro, 7);
    EXPECT_EQ(r.Mensagem, QStringLiteral("Preencha os campos obrigatórios:\r\n• Razão social"));
}

// The imported phone replaces the phones of type "R" and leaves the other types alone.
TEST_F(SessaoFornecedorTest, TheImportedPhoneReplacesTheResidentialPhones) {
    struct Caso {
        const char* telefone;
        const char* esperado;
    };
    // Importing 1111 keeps that phone without its extension and contact and drops 1112. Importing
    // 9999 drops both and adds a new phone, and a blank phone drops both and adds none.
    const Caso casos[] = {
        {"1111", "1111/R/-/- 2222/C/5/ANA 3333/L/-/-"},
        {"9999", "2222/C/5/ANA 3333/L/-/- 9999/R/-/-"},
        {"", "2222/C/5/ANA 3333/L/-/-"},
    };
    for (const Caso& c : casos) {
        banco->Exec("delete from TBFORNECEDOR");
        const int codigo = banco->Inserir("FONES", kCPF);
        // Two phones of type "R", one of them with extension and contact, against one each of "C"
        // and "L", which must come through unchanged.
        banco->Telefone(codigo, "1111", "R", "10", "JOAO");
        banco->Telefone(codigo, "1112", "R");
        banco->Telefone(codigo, "2222", "C", "5", "ANA");
        banco->Telefone(codigo, "3333", "L");
        TFornecedorSessaoFireDAC s(Banco::kDefinicao);
        TResultadoImportacaoFornecedor r;
        ImportarFornecedores(s, {{2, Dados("FONES", kCPF, c.telefone)}}, true, r);
        ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
        // The CPF matches the stored supplier, so the line goes through the update path and not
        // through that of a new supplier.
        EXPECT_EQ(r.Atualizados, 1);
        EXPECT_EQ(banco->Telefones(codigo), c.esperado) << c.telefone;
    }
}

class SessaoFornecedorServidorTest : public teste::SessaoServidorTest<Banco> {};

// The relay cuts the link around the commit, so the session cannot tell from the answer whether
// its rows were written. The result must then be neither a confirmation nor a rejection.
TEST_F(SessaoFornecedorServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    teste::SessaoComRelay<TFornecedorSessaoFireDAC> s(Banco::kDefinicaoRelay, *relay);
    s.Abrir(0);
    s.DefinirValor("FOR_RAZAOSOCIAL", "PERDIDO");
    s.DefinirValor("FOR_CNPJCPF", kCPF);
    s.AdicionarTelefone("3133334444");
    TResultadoGravacaoFornecedor r;
    GravarFornecedor(s, "PERDIDO", r);
    // Makes sure the cut really happened; otherwise the state checked next would say nothing about
    // a lost answer.
    EXPECT_TRUE(relay->Cortou());
    EXPECT_EQ(r.Estado, R::ccIndeterminada) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.startsWith(kIndeterminada)) << r.Mensagem.toStdString();
    // The message ends by saying what a look at the database showed, here that the data agrees
    // with what was sent.
    EXPECT_TRUE(r.Mensagem.endsWith(kCoincidem)) << r.Mensagem.toStdString();
    // The commit did take effect on the server, which is why reporting a rejection would mislead
    // the user into saving again.
    EXPECT_EQ(banco->Contar("TBFORNECEDOR"), 1);
}

TEST(GravarFornecedorTest, AnEmptyLegalNameWritesNothing) {
    // Stands in for the session and counts the calls, so the test can tell a refusal made before
    // the save from one made by it.
    struct Contador : IGravacaoFornecedor {
        int chamadas = 0;
        TResultadoGravacaoFornecedor Gravar() override {
            ++chamadas;
            return {R::ccConfirmada, 5, {}};
        }
    } g;
    TResultadoGravacaoFornecedor r;
    // A leftover code from an earlier save; the refusal has to reset it to 0.
    r.Codigo = 9;
    GravarFornecedor(g, "  ", r);
    EXPECT_EQ(g.chamadas, 0);
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_EQ(r.Mensagem, QStringLiteral("Preencha os campos obrigatórios:\r\n• Razão social"));
    // The same result object now takes the fake's answer, code 5, so the earlier refusal leaves no
    // trace in it.
    GravarFornecedor(g, "X", r);
    EXPECT_EQ(r.Codigo, 5);
}

}  // namespace
}  // namespace registrations
