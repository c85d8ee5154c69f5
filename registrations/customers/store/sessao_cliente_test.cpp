/*
 * Exercises the customer session against a real test database, through the spreadsheet import and
 * through the single save. The fixture builds a database for each test, seeds rows by plain SQL,
 * runs a session opened by definition name and then reads the outcome on separate connections, so
 * that the assertions see what was committed. The import tests cover counts, phones, rollback and
 * the registration rules; the save tests cover duplicates, a lost commit answer and conflicts
 * between workstations. The last test calls the rule functions directly and needs no database.
 */
#include "registrations/customers/store/sessao_cliente.h"

#include "framework/cadastro/store/conflito_gravacao.h"

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using namespace mensagens_importacao_cliente;
using R = framework::TConfirmacaoCadastro;
using platform::base::Currency;

// The same number in two forms. Tests store one and search with the other to prove that
// punctuation does not matter.
const QString kCPF = QStringLiteral("52998224725");
const QString kCPFMascarado = QStringLiteral("529.982.247-25");
const QString kDefinicao = QStringLiteral("ClienteImportacaoTeste");

class SessaoClienteTest : public ::testing::Test {
protected:
    // The sessions find their database by definition name, so the definition must be registered
    // with this test's parameters before any session is created.
    void SetUp() override {
        banco = std::make_unique<testsupport::BancoTeste>();
        const auto& p = banco->Params();
        testsupport::RegistrarDefinicao(kDefinicao, p);
    }
    // Opens a connection of its own, so it cannot see changes that a session has not committed.
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    // Takes the code from the generator the session uses, so seeded and imported customers never
    // share one. The row starts with CLI_SINCRONIZADO 'S' and a limit of 500, which lets a later
    // 'N' or another limit prove that the session wrote it.
    int Inserir(const QString& nome, const QVariant& documento = {}) {
        const int codigo = Scalar("select gen_id(GEN_TBCLIENTE_ID, 1) from RDB$DATABASE").toInt();
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_DTCADASTRO, CLI_VLRLIMITE) values (:C, "
            ":N, :D, 'F', '9', 'MG', 'S', 'L', 'N', 'N', 'S', current_timestamp, 500)",
            {codigo, nome, documento});
        return codigo;
    }
    void Telefone(int cliente, const QString& numero, const QString& tipo,
                  const QVariant& ramal = {}, const QVariant& contato = {}) {
        Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO, CLIF_RAMAL, "
            "CLIF_CONTATO) values (:C, :N, :T, :R, :X)",
            {cliente, numero, tipo, ramal, contato});
    }
    // Flattens a customer's phones into one text, "number/type/extension/contact" separated by
    // blanks, for comparison in a single assertion. The coalesce is needed because joining a null
    // in SQL would make the whole entry null.
    QString Telefones(int cliente) {
        return Scalar(
                   "select list(T, ' ') from (select CLIF_FONE || '/' || CLIF_TIPO || '/' || "
                   "coalesce(CLIF_RAMAL, '-') || '/' || coalesce(CLIF_CONTATO, '-') as T from "
                   "TBCLIFONE where CLIF_IDCLIENTE = :C order by CLIF_FONE, CLIF_TIPO)",
                   {cliente})
            .toString();
    }
    int Contar(const QString& tabela) {
        return Scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    }
    // The smallest line that passes the basic rules. UF is MG, not EX, so the document checks do
    // apply once a document is given.
    static TDadosImportacaoCliente Dados(const QString& nome, const QString& documento = {}) {
        TDadosImportacaoCliente d;
        d.TipoPessoa = "F";
        d.RazaoSocial = nome;
        d.Documento = documento;
        d.IndicadorIE = "9";
        d.UF = "MG";
        d.Cidade = "Belo Horizonte";
        return d;
    }
    // Runs a whole import in a fresh session, which is gone before the result returns; the queries
    // that follow therefore meet no transaction still open.
    TResultadoImportacaoCliente Importar(const QVector<TLinhaImportacaoCliente>& linhas,
                                         bool atualizar, bool validar = false) {
        TClienteSessaoFireDAC s(validar, kDefinicao);
        TResultadoImportacaoCliente r;
        ImportarLinhasClientes(s, linhas, atualizar, r);
        return r;
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

TEST_F(SessaoClienteTest, AnImportCountsNewUpdatedAndIgnoredLinesWithTheGroupAndDefaults) {
    // Stored as bare digits while the sheet brings the masked form, so the update below also
    // proves the normalized lookup.
    const int antigo = Inserir("ANTIGO", kCPF);
    Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (4, 'VAREJO')");
    TDadosImportacaoCliente conhecido = Dados("ANTIGO RENOMEADO", kCPFMascarado);
    conhecido.Grupo = "  varejo ";
    conhecido.InformouLimite = true;
    conhecido.Limite = Currency::FromRaw(12345000);  // 1234.50
    TDadosImportacaoCliente novo = Dados("NOVO", "111.444.777-35");
    // No such group exists yet, so the first pass has to create it.
    novo.Grupo = "Atacado";
    novo.Ativo = false;
    TDadosImportacaoCliente semDocumento = Dados("SEM DOCUMENTO");
    const QVector<TLinhaImportacaoCliente> linhas{{4, conhecido}, {5, novo}, {6, semDocumento}};

    // The pass without updating comes first, because the assertions after the loop read what the
    // updating pass leaves behind.
    for (const bool atualizar : {false, true}) {
        SCOPED_TRACE(atualizar);
        // Removes the customers the previous pass created but keeps the groups, so the second pass
        // must find "Atacado" instead of adding it again.
        Exec("delete from TBCLIENTE where CLI_IDCLIENTE <> :C", {antigo});
        const TResultadoImportacaoCliente r = Importar(linhas, atualizar);
        ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
        // The unknown document and the line without one are new in both passes; the known document
        // is the third line, ignored at first and updated afterwards.
        EXPECT_EQ(r.Novos, 2);
        EXPECT_EQ(r.Atualizados, atualizar ? 1 : 0);
        EXPECT_EQ(r.Ignorados, atualizar ? 0 : 1);
        EXPECT_EQ(r.LinhaErro, 0);
        EXPECT_EQ(Scalar("select CLI_RAZAOSOCIAL from TBCLIENTE where CLI_IDCLIENTE = :C", {antigo})
                      .toString(),
                  atualizar ? "ANTIGO RENOMEADO" : "ANTIGO");
    }
    // The document is stored as the card stores it; the group found across case and blanks;
    // the limit written only when the cell had one (a new customer keeps one cent).
    EXPECT_EQ(Scalar("select CLI_CNPJCPF || '/' || CLI_IDGRUPO || '/' || CLI_VLRLIMITE || '/' || "
                     "CLI_SINCRONIZADO from TBCLIENTE where CLI_IDCLIENTE = :C",
                     {antigo})
                  .toString(),
              kCPF + "/4/1234.5000/N");
    // "NOVO" informed no limit and is inactive, hence the default 0.0100 and situation B.
    EXPECT_EQ(Scalar("select CLI_CNPJCPF || '/' || CLI_VLRLIMITE || '/' || CLI_SITUACAO || '/' || "
                     "CLI_SINCRONIZADO || '/' || G.DESCRICAO from TBCLIENTE join TB_CLIENTE_GRUPO "
                     "G on G.ID = CLI_IDGRUPO where CLI_RAZAOSOCIAL = 'NOVO'")
                  .toString(),
              "11144477735/0.0100/B/N/Atacado");
    EXPECT_EQ(Scalar("select count(*) from TB_CLIENTE_GRUPO where DESCRICAO = 'Atacado'").toInt(),
              1)
        << "the group created by the first import is reused by the second";
    // The seeded customer plus the two new ones of the last pass.
    EXPECT_EQ(Contar("TBCLIENTE"), 3);
}

TEST_F(SessaoClienteTest, TheImportedPhoneReplacesOnlyTheResidentialPhones) {
    const struct {
        const char* caso;
        const char* importado;
        const char* esperado;
    } casos[] = {
        {"the same residential number: kept, cleared", "3133334444",
         "3133334444/C/1/ANA 3133334444/R/-/- 3155556666/L/-/-"},
        {"another number: the residential ones go, the new one comes", "3177778888",
         "3133334444/C/1/ANA 3155556666/L/-/- 3177778888/R/-/-"},
        {"no number: every residential phone goes", "", "3133334444/C/1/ANA 3155556666/L/-/-"},
    };
    QVector<TLinhaImportacaoCliente> linhas;
    QVector<int> codigos;
    int linha = 4;
    for (const auto& c : casos) {
        // Each case has its own customer and document, chosen by sheet row 4, 5 or 6, so that
        // every line updates exactly one customer.
        const QString documento = linha == 4 ? kCPF : linha == 5 ? "11144477735" : "39053344705";
        // The case text serves as the stored name and is cut to 50 characters, the length of
        // CLI_RAZAOSOCIAL.
        const int codigo = Inserir(QString::fromUtf8(c.caso).left(50), documento);
        // Two residential phones and two of other types. The "C" row repeats the first number on
        // purpose: the type, not the number alone, decides what may be replaced, so it must keep
        // extension 1 and ANA.
        Telefone(codigo, "3133334444", "R", "12", "JOSE");
        Telefone(codigo, "3199990000", "R");
        Telefone(codigo, "3133334444", "C", "1", "ANA");
        Telefone(codigo, "3155556666", "L");
        TDadosImportacaoCliente d = Dados("MESMO NOME", documento);
        d.Telefone = QString::fromLatin1(c.importado);
        linhas.append({linha++, d});
        codigos.append(codigo);
    }
    const TResultadoImportacaoCliente r = Importar(linhas, true);
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Atualizados, 3);
    // In the first case 3133334444/R survives without 12 and JOSE, while 3199990000/R goes because
    // it differs from the imported number.
    for (int i = 0; i < codigos.size(); ++i)
        EXPECT_EQ(Telefones(codigos[i]), QString::fromLatin1(casos[i].esperado)) << casos[i].caso;
}

TEST_F(SessaoClienteTest, AFailingLineRollsTheWholeImportBackAtItsRow) {
    // Two customers carry one number, masked and bare. A line with that document has two
    // candidates, so the import refuses it rather than choose.
    Inserir("PRIMEIRO", kCPF);
    Inserir("SEGUNDO", kCPFMascarado);
    // One character above the 50 the column holds; the group below is likewise one above its limit
    // of 100.
    TDadosImportacaoCliente longo = Dados(QString(51, 'N'));
    TDadosImportacaoCliente invalido = Dados("INVALIDO", "12345678900");
    TDadosImportacaoCliente grupo = Dados("GRUPO LONGO");
    grupo.Grupo = QString(101, 'G');
    TDadosImportacaoCliente tipo = Dados("SEM TIPO");
    tipo.TipoPessoa = "X";
    TDadosImportacaoCliente latin = Dados(QString::fromUtf8("NOME €"));
    const struct {
        const char* caso;
        TDadosImportacaoCliente dados;
        QString mensagem;
    } casos[] = {
        {"a document stored twice", Dados("REPETIDO", kCPF), kChaveRepetida},
        {"a name one character over its column", longo,
         QStringLiteral("O campo CLI_RAZAOSOCIAL aceita até 50 caracteres.")},
        {"a name outside Latin-1", latin,
         QStringLiteral("O campo CLI_RAZAOSOCIAL contém caracteres não aceitos pelo banco de "
                        "dados: €.")},
        {"an invalid document", invalido, kDocumentoInvalido},
        {"a new group of 101 characters", grupo, kGrupoLongo},
        {"a person type other than F or J", tipo, kTipoPessoa},
    };
    // The failing line comes last, after four that would be accepted alone. That is what shows the
    // rollback: the earlier customers must vanish as well.
    for (const auto& c : casos) {
        const QVector<TLinhaImportacaoCliente> linhas{{4, Dados("BOM 1")},
                                                      {5, Dados("BOM 2")},
                                                      {6, Dados("BOM 3")},
                                                      {7, Dados("BOM 4")},
                                                      {8, c.dados}};
        const TResultadoImportacaoCliente r = Importar(linhas, true);
        EXPECT_EQ(r.Estado, R::ccRejeitada) << c.caso;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.caso << ": " << r.Mensagem.toStdString();
        // The error carries the sheet row of the failing line, 8, not its position in the vector.
        EXPECT_EQ(r.LinhaErro, 8) << c.caso;
        // The counters return to zero, since lines handled before the failure were not kept.
        EXPECT_EQ(r.Novos + r.Atualizados + r.Ignorados, 0) << c.caso;
        // Just the two seeded customers remain after every case, which also gives the next case
        // the same starting point.
        EXPECT_EQ(Contar("TBCLIENTE"), 2) << c.caso;
        EXPECT_EQ(Contar("TB_CLIENTE_GRUPO"), 0) << c.caso;
    }
}

TEST_F(SessaoClienteTest, AbroadSkipsTheDocumentChecksAndFullRegistrationAsksForEachField) {
    // This number is refused as an invalid document in the rollback test; here it passes because
    // the customer is abroad. The short postal code and the registration "ABC" pass for the same
    // reason.
    TDadosImportacaoCliente exterior = Dados("DE FORA", "12345678900");
    exterior.UF = "EX";
    exterior.CEP = "123";
    exterior.TipoPessoa = "J";
    exterior.Inscricao = "ABC";
    TResultadoImportacaoCliente r = Importar({{4, exterior}}, false);
    ASSERT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();

    // Has document, street, district, city and state, so under full registration the first field
    // found missing is the father's name.
    TDadosImportacaoCliente completo = Dados("COMPLETO", kCPF);
    completo.Logradouro = "RUA A";
    completo.Bairro = "CENTRO";
    TDadosImportacaoCliente empresa = completo;
    empresa.TipoPessoa = "J";
    empresa.Documento = "11222333000181";
    // Gives the trade name and asks for a registration through indicator 1, leaving CLI_INSCESTRG
    // as the one gap.
    TDadosImportacaoCliente inscricao = empresa;
    inscricao.NomeFantasia = "FANTASIA";
    inscricao.IndicadorIE = "1";
    // Lacks the father too, but the street stands earlier in the list of required fields and is
    // the one reported.
    TDadosImportacaoCliente semEndereco = completo;
    semEndereco.Logradouro.clear();
    // The name is checked before the required fields, so its message wins although the trade name
    // is missing as well.
    TDadosImportacaoCliente semNome = empresa;
    semNome.RazaoSocial.clear();
    const struct {
        const char* caso;
        TDadosImportacaoCliente dados;
        const char* mensagem;
    } casos[] = {
        {"a person without father", completo, "Preencha o campo CLI_PAI."},
        {"without street", semEndereco, "Preencha o campo CLI_ENDERECO."},
        {"a company without trade name", empresa, "Preencha o campo CLI_NOMEFANTASIA."},
        {"a taxpayer without registration", inscricao, "Preencha o campo CLI_INSCESTRG."},
        {"a company without name", semNome, "Informe o nome ou a razão social do cliente."},
    };
    for (const auto& c : casos) {
        // The third argument turns full registration on; the same company is accepted after the
        // loop with it off.
        r = Importar({{9, c.dados}}, false, true);
        EXPECT_EQ(r.Estado, R::ccRejeitada) << c.caso;
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem)) << c.caso;
        EXPECT_EQ(r.LinhaErro, 9) << c.caso;
    }
    // Without full registration a company may go without trade name.
    r = Importar({{9, empresa}}, false);
    EXPECT_EQ(r.Estado, R::ccConfirmada) << r.Mensagem.toStdString();
    // The customer abroad and the company accepted last; the rejected lines left nothing.
    EXPECT_EQ(Contar("TBCLIENTE"), 2);
}

// Commits, then loses the answer: the outcome is unknown to the writer.
class SessaoCommitPerdido : public TClienteSessaoFireDAC {
public:
    using TClienteSessaoFireDAC::TClienteSessaoFireDAC;

protected:
    // The real commit happens before the throw. In the opposite order nothing would be stored, and
    // the test would show an ordinary failure instead of an unknown outcome.
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        TClienteSessaoFireDAC::ConfirmarTransacao(t);
        throw platform::db::DbError(QStringLiteral("conexão perdida"));
    }
};

TEST_F(SessaoClienteTest, TheSingleSaveChecksAndAnUnconfirmedCommitIsIndeterminate) {
    const int outro = Inserir("OUTRO", kCPFMascarado);
    {
        // A new customer typed with bare digits meets OUTRO, stored with the mask. The message
        // names the customer that already holds the document.
        TClienteSessaoFireDAC s(false, kDefinicao);
        s.Abrir(0);
        s.DefinirValor("CLI_RAZAOSOCIAL", "DUPLICADO");
        s.DefinirValor("CLI_CNPJCPF", kCPF);
        const TResultadoGravacaoCliente r = s.Gravar();
        EXPECT_EQ(r.Estado, R::ccRejeitada);
        EXPECT_EQ(r.Mensagem, kDocumentoCadastrado + "OUTRO.");
    }
    // Edits OUTRO itself, whose document is excluded from its own duplicate check, so the save
    // reaches the commit.
    SessaoCommitPerdido s(false, kDefinicao);
    s.Abrir(outro);
    s.DefinirValor("CLI_RAZAOSOCIAL", "EDITADO");
    const TResultadoGravacaoCliente r = s.Gravar();
    // The writer may not claim success or rejection after losing the answer, so it reports the
    // state as undetermined.
    EXPECT_EQ(r.Estado, R::ccIndeterminada);
    EXPECT_TRUE(r.Mensagem.startsWith(kIndeterminada)) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.endsWith(kCoincidem)) << r.Mensagem.toStdString();
    // Confirms that the edit did reach the database, with the seeded 'S' turned into 'N' by the
    // save.
    EXPECT_EQ(Scalar("select CLI_RAZAOSOCIAL || '/' || CLI_SINCRONIZADO from TBCLIENTE where "
                     "CLI_IDCLIENTE = :C",
                     {outro})
                  .toString(),
              "EDITADO/N");
}

// Two workstations on one customer card: a card held by another workstation's open save,
// or changed by it since the card was opened, is refused in the system's words, naming it.
TEST_F(SessaoClienteTest, ACardHeldOrChangedByAnotherWorkstationIsNamedInTheConflictText) {
    const int codigo = Inserir("ANA CARTAO");
    // Expects the edited name, because Gravar names the record from the cached row and not from
    // the database.
    const QString esperado = framework::MensagemConflitoGravacao("ANA CARTAO NOVA");
    {
        platform::db::Connection outra(banco->Params());
        outra.StartTransaction(platform::db::WriteTransaction::Options({}));
        // Left uncommitted, this update holds the row while the session tries to save the same
        // card.
        outra.ExecSQL("update TBCLIENTE set CLI_VLRLIMITE = 600 where CLI_IDCLIENTE = :C",
                      {codigo});
        TClienteSessaoFireDAC s(false, kDefinicao);
        s.Abrir(codigo);
        s.DefinirValor("CLI_RAZAOSOCIAL", "ANA CARTAO NOVA");
        const TResultadoGravacaoCliente r = s.Gravar();
        EXPECT_EQ(r.Estado, R::ccRejeitada);
        EXPECT_EQ(r.Mensagem, esperado);
        // Committed only after the rejected save, which frees the row for the second half of the
        // test.
        outra.Commit();
    }
    TClienteSessaoFireDAC s(false, kDefinicao);
    s.Abrir(codigo);
    // The change must come after Abrir: the session then holds values older than the stored ones,
    // and its save must be refused even though nobody holds the row any more.
    Exec("update TBCLIENTE set CLI_VLRLIMITE = 700 where CLI_IDCLIENTE = :C", {codigo});
    s.DefinirValor("CLI_RAZAOSOCIAL", "ANA CARTAO NOVA");
    const TResultadoGravacaoCliente r = s.Gravar();
    EXPECT_EQ(r.Estado, R::ccRejeitada);
    EXPECT_EQ(r.Mensagem, esperado);
    // Neither attempt wrote: the name is still the seeded one.
    EXPECT_EQ(Scalar("select CLI_RAZAOSOCIAL from TBCLIENTE where CLI_IDCLIENTE = :C", {codigo})
                  .toString()
                  .trimmed(),
              "ANA CARTAO");
}

TEST(RegrasImportacaoClienteTest, TheCustomerRuleFunctions) {
    // Both failures are reported together, joined by a line break, unlike the customer row's
    // checks, which stop at the first. A blank number counts as missing.
    EXPECT_EQ(ValidarTelefoneCliente(" ", ""),
              QStringLiteral("• Informe o telefone.\r\n• Informe o tipo de telefone."));
    EXPECT_EQ(ValidarTelefoneCliente("31", ""), QStringLiteral("• Informe o tipo de telefone."));
    EXPECT_EQ(ValidarTelefoneCliente("31", "R"), QString());
    const struct {
        const char *uf, *tipo, *produtor, *inscricao;
        // The registration is required of a company or a rural producer, provided it is filled in
        // and the state is not EX. A blank one is not demanded here; full registration does that
        // separately.
        bool exige;
    } inscricoes[] = {{"MG", "J", "N", "0623079040081", true},
                      {"MG", "F", "S", "1", true},
                      {"MG", "F", "N", "1", false},
                      {"EX", "J", "N", "1", false},
                      {"MG", "J", "N", "  ", false}};
    for (const auto& c : inscricoes)
        EXPECT_EQ(ExigeInscricaoEstadual(c.uf, c.tipo, c.produtor, c.inscricao), c.exige)
            << c.uf << c.tipo << c.produtor << c.inscricao;
    // Uniqueness is waived for rural producers, for customers abroad and for a document that holds
    // nothing but punctuation.
    EXPECT_TRUE(ExigeDocumentoUnico("MG", "N", kCPFMascarado));
    EXPECT_FALSE(ExigeDocumentoUnico("MG", "S", kCPF));
    EXPECT_FALSE(ExigeDocumentoUnico("EX", "N", kCPF));
    EXPECT_FALSE(ExigeDocumentoUnico("MG", "N", " ./- "));
    using A = TAcaoTelefoneImportado;
    // Equal numbers do not matter for type "C", which is kept as it is; for "R" they decide
    // between keeping and deleting.
    EXPECT_EQ(AcaoTelefoneImportado("C", "31", "31"), A::atManter);
    EXPECT_EQ(AcaoTelefoneImportado("R", "31", "31"), A::atManterLimpando);
    EXPECT_EQ(AcaoTelefoneImportado("R", "31", "32"), A::atExcluir);
    EXPECT_EQ(AcaoTelefoneImportado("R", "31", ""), A::atExcluir);
    EXPECT_TRUE(IncluirTelefoneImportado("31", false));
    // A row already kept rules out a second copy of the same number.
    EXPECT_FALSE(IncluirTelefoneImportado("31", true));
    EXPECT_FALSE(IncluirTelefoneImportado("", false));
}

}  // namespace
}  // namespace registrations
