// The operations made directly on a manifest's tables, on a real database: only an open
// manifest without key changes, a manifest held by another session fails at once, the
// insurer and unit rows with their endorsements and seals, the deletion with every child row,
// the copy and the loaders of the dialogs.
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace transport {
namespace {

using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::MemoryTable;
namespace msg = mensagens_mdfe;

// The text has to be a valid amount, because the parse result is dereferenced directly.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Every table of a manifest's rows besides its header.
const QStringList& TabelasFilhas() {
    // Serves both the schema check and the deletion check, so a new child table is covered by the
    // two once it is listed here. The header table is left out because the callers treat it
    // separately.
    static const QStringList tabelas = {"TBMDFE_UF_PERCURSO",
                                        "TBMDFE_LOCAL_CARREGAMENTO",
                                        "TBMDFE_LOCAL_DESCARREGAMENTO",
                                        "TBMDFE_CONDUTORES",
                                        "TBMDFE_REBOQUE",
                                        "TBMDFE_CIOT",
                                        "TBMDFE_CONTRATANTES",
                                        "TBMDFE_VALEPEDAGIO",
                                        "TBMDFE_LACRE",
                                        "TBMDFE_AUT_DOWNLOAD",
                                        "TBMDFE_CTE",
                                        "TBMDFE_NFE",
                                        "TBMDFE_CTE_UNIDTRANS",
                                        "TBMDFE_CTE_UNIDTRANS_LACRE",
                                        "TBMDFE_CTE_CARGTRANS",
                                        "TBMDFE_CTE_CARGTRANS_LACRE",
                                        "TBMDFE_NFE_UNIDTRANS",
                                        "TBMDFE_NFE_UNIDTRANS_LACRE",
                                        "TBMDFE_NFE_CARGTRANS",
                                        "TBMDFE_NFE_CARGTRANS_LACRE",
                                        "TBMDFE_SEGUROS",
                                        "TBMDFE_SEGUROS_AVERBACAO",
                                        "TBMDFE_EVENTO"};
    return tabelas;
}

// Turns the expected exception into its text. When nothing is thrown the result is "(nenhum
// erro)", so a single comparison can check either a refusal or a success.
template <class E = ERecusa>
QString Erro(const std::function<void()>& f) {
    return ::transport::teste::Erro<E>(f, QStringLiteral("(nenhum erro)"));
}

class OperacoesMDFeTest : public ::testing::Test {
protected:
    // Manifest 1 of series 1 with an unloading place, a CT-e, a transport unit with a seal and
    // a cargo unit with a seal, an insurer with an endorsement; 2 the same for NF-e.
    void Preparar(int numero, int serie, const QString& situacao, const QString& chave) {
        // Rows go in from parent to child: manifest, unloading place, document, then units and
        // seals. The deletion test shows the dependency, as removing a place takes its documents
        // and removing a document takes its units.
        banco.Manifesto(numero, serie, situacao, chave);
        banco.Descarregamento(numero, serie, "SP", 3550308);
        banco.Documento(numero, serie, "TBMDFE_CTE", teste::Chave(1), "SP", 3550308);
        // The CT-e's transport and cargo units with their seals.
        for (const char* linha :
             {"insert into TBMDFE_CTE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_TIPO, "
              "ID_IDENTIFICACAO, QUANTIDADE) values (?, ?, ?, 1, 'REB1', 1)",
              "insert into TBMDFE_CTE_UNIDTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, "
              "ID_IDENTIFICACAO, ID_LACRE) values (?, ?, ?, 'REB1', 'L1')",
              "insert into TBMDFE_CTE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
              "ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE) values (?, ?, ?, 'REB1', 'CX1', 0, 2)",
              "insert into TBMDFE_CTE_CARGTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, "
              "ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_LACRE) values (?, ?, ?, 'REB1', 'CX1', "
              "'L2')"})
            banco.Exec(linha, {numero, serie, teste::Chave(1)});
        // The insurer and its endorsement.
        for (const char* linha :
             {"insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, "
              "CNPJ, APOLICE) values (?, ?, 0, '12345678000195', 'SEGURADORA', '11222333000181', "
              "'AP1')",
              "insert into TBMDFE_SEGUROS_AVERBACAO (ID_MDFE, ID_SERIE, CNPJ, APOLICE, NAVER) "
              "values (?, ?, '11222333000181', 'AP1', 'AV1')"})
            banco.Exec(linha, {numero, serie});
    }
    // Every row of the manifest's own tables, so that a refusal can be shown to write nothing.
    QString Retrato(int numero, int serie) {
        // The row counts come first, with the header's count as the first field; the copy test
        // relies on that position to leave it out.
        QStringList partes;
        for (const char* t :
             {"TBMDFE", "TBMDFE_LOCAL_DESCARREGAMENTO", "TBMDFE_CTE", "TBMDFE_CTE_UNIDTRANS",
              "TBMDFE_CTE_UNIDTRANS_LACRE", "TBMDFE_CTE_CARGTRANS", "TBMDFE_CTE_CARGTRANS_LACRE",
              "TBMDFE_SEGUROS", "TBMDFE_SEGUROS_AVERBACAO"})
            partes << QString::number(banco.Contar(QLatin1String(t), numero, serie));
        // Counts alone would miss a replacement: changing policy AP1 with one endorsement to AP2
        // with one endorsement leaves every count equal. The listed values of units and insurers
        // make such a change visible.
        partes << banco
                      .Scalar(
                          "select list(ID_IDENTIFICACAO || '/' || ID_TIPO || '/' || "
                          "QUANTIDADE) from TBMDFE_CTE_UNIDTRANS where ID_MDFE = ? and "
                          "ID_SERIE = ?",
                          {numero, serie})
                      .toString()
               << banco
                      .Scalar(
                          "select list(NOME || '/' || APOLICE) from TBMDFE_SEGUROS where "
                          "ID_MDFE = ? and ID_SERIE = ?",
                          {numero, serie})
                      .toString();
        return partes.join(' ');
    }
    // The framework builds a new fixture for each test, so the tests share no object of this type.
    teste::BancoMDFe banco;
};

// The database the initialiser made holds every manifest table and the copy procedure.
TEST_F(OperacoesMDFeTest, TheInitialiserCreatesTheManifestTablesAndTheCopyProcedure) {
    // The header is put in front of the child tables, so one loop checks them all in the system
    // catalogue.
    for (const QString& t : QStringList{"TBMDFE"} + TabelasFilhas())
        EXPECT_EQ(
            banco.Scalar("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?", {t})
                .toInt(),
            1)
            << t.toStdString();

    EXPECT_EQ(banco
                  .Scalar("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = "
                          "'PR_MDFE_CLONAR'")
                  .toInt(),
              1);
    // Sub-type 0 is Firebird's binary blob, which is stored without character set conversion. A
    // signed document must keep its exact bytes or its signature no longer matches.
    EXPECT_EQ(banco
                  .Scalar("select F.RDB$FIELD_SUB_TYPE from RDB$RELATION_FIELDS R join "
                          "RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE where "
                          "R.RDB$RELATION_NAME = 'TBMDFE' and R.RDB$FIELD_NAME = 'XML_STRING'")
                  .toInt(),
              0)
        << "the signed bytes kept as they are";
}

// Each operation that changes a manifest, against an open manifest without key (it changes), an
// open one with a stored key and an authorised one (refused with the text, nothing written).
TEST_F(OperacoesMDFeTest, OnlyAnOpenManifestWithoutKeyChanges) {
    // The operation receives the manifest's number, so the same case can run against manifests in
    // different states.
    struct Caso {
        const char* nome;
        std::function<void(int numero)> operacao;
        QString recusa;
    };
    const QString def = banco.Definicao();
    // Keeps the CNPJ of the prepared insurer and changes the policy, so replacing AP1 also
    // exercises a change of key.
    TSeguroMDFe seguro{1, "98765432000198", "OUTRA", "11222333000181", "AP2", {"AV9"}};
    TUnidadeTransporteMDFe transporte{teste::Chave(1), "REB2", 2, M("3.5"), {"L9"}};
    // Has no seals: replacing CX1 with it lowers the seal count from one to zero, which the
    // portrait picks up.
    TUnidadeCargaMDFe carga{teste::Chave(1), "REB1", "CX2", 1, M("4"), {}};
    const QList<Caso> casos = {
        {"insurer replaced",
         [&](int n) { GravarSeguroMDFe(n, 1, "11222333000181", "AP1", seguro, def); },
         msg::kSomenteEmAberto},
        {"insurer added",
         [&](int n) {
             // A copy, so that the record shared with the replacement case keeps its own policy.
             TSeguroMDFe novo = seguro;
             novo.Apolice = "AP3";
             // The empty original CNPJ selects the insert, so the prepared AP1 stays and AP3 is
             // added.
             GravarSeguroMDFe(n, 1, "", "", novo, def);
         },
         msg::kSomenteEmAberto},
        {"insurer deleted", [&](int n) { ExcluirSeguroMDFe(n, 1, "11222333000181", "AP1", def); },
         msg::kSomenteEmAberto},
        {"transport unit added",
         [&](int n) {
             // An empty original identification adds REB2 beside REB1.
             GravarUnidadeTransporteMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, "", transporte, def);
         },
         msg::kSomenteEmAberto},
        {"transport unit replaced",
         [&](int n) {
             // With REB1 as the original, the same record now renames the existing unit to REB2.
             GravarUnidadeTransporteMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, "REB1", transporte, def);
         },
         msg::kSomenteEmAberto},
        {"transport unit deleted",
         [&](int n) {
             ExcluirUnidadeTransporteMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, teste::Chave(1), "REB1",
                                          def);
         },
         msg::kSomenteEmAberto},
        {"cargo unit added",
         [&](int n) { GravarUnidadeCargaMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, "", carga, def); },
         msg::kSomenteEmAberto},
        {"cargo unit replaced",
         [&](int n) { GravarUnidadeCargaMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, "CX1", carga, def); },
         msg::kSomenteEmAberto},
        {"cargo unit deleted",
         [&](int n) {
             ExcluirUnidadeCargaMDFe(n, 1, TTipoDocumentoMDFe::mdCTe, teste::Chave(1), "REB1",
                                     "CX1", def);
         },
         msg::kSomenteEmAberto},
        {"manifest deleted", [&](int n) { ExcluirMDFeEmAberto(n, 1, def); },
         msg::kExcluirSomenteEmAberto},
    };
    int numero = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Three fresh numbers per case, taken left to right: the first case uses 1, 2 and 3, the
        // second 4, 5 and 6. A case therefore does not meet rows altered by an earlier one.
        const int aberto = ++numero, comChave = ++numero, autorizado = ++numero;
        Preparar(aberto, 1, "A", "");
        // Status 'A' with a stored key: shows that the status alone is not enough to allow a
        // change.
        Preparar(comChave, 1, "A", teste::Chave(comChave, "58"));
        Preparar(autorizado, 1, "E", teste::Chave(autorizado, "58"));
        const QString antes = Retrato(aberto, 1);
        EXPECT_EQ(Erro([&] { caso.operacao(aberto); }), "(nenhum erro)");
        // Proves that the operation really changes something. Without it, an operation that does
        // nothing would also pass the refusal checks below.
        EXPECT_NE(Retrato(aberto, 1), antes);
        for (int n : {comChave, autorizado}) {
            // Taken separately for each refused manifest, then compared after the refusal to show
            // that nothing was written.
            const QString intacto = Retrato(n, 1);
            EXPECT_EQ(Erro([&] { caso.operacao(n); }), caso.recusa);
            EXPECT_EQ(Retrato(n, 1), intacto);
        }
    }
}

TEST_F(OperacoesMDFeTest, InsurerAndUnitRowsAreWrittenWithTheirEndorsementsAndSeals) {
    Preparar(1, 1, "A", "");
    const QString def = banco.Definicao();
    // The endorsements are given as B, A so that the sorted result below does not depend on the
    // order of insertion.
    GravarSeguroMDFe(1, 1, "11222333000181", "AP1",
                     {1, "98765432000198", "NOVA", "11222333000181", "AP2", {"B", "A"}}, def);
    // The leading 1 is the responsible party's code, followed by the document 98765432000198. A
    // second insurer row would appear after a comma, so the exact text also proves that the row
    // was replaced and not added.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_RESPONSAVEL || ID_CNPJCPF || NOME || CNPJ || APOLICE) "
                          "from TBMDFE_SEGUROS")
                  .toString(),
              "198765432000198NOVA11222333000181AP2");
    // The inner query sorts because list() follows the order of the rows it is fed. AV1, the
    // endorsement of AP1, must not appear.
    EXPECT_EQ(banco
                  .Scalar("select list(APOLICE || ':' || NAVER, ' ') from (select * from "
                          "TBMDFE_SEGUROS_AVERBACAO order by NAVER)")
                  .toString(),
              "AP2:A AP2:B")
        << "the endorsements of the previous policy replaced";

    // A transport unit renamed takes its cargo units along; its seals are the record's.
    GravarUnidadeTransporteMDFe(1, 1, TTipoDocumentoMDFe::mdCTe, "REB1",
                                {teste::Chave(1), "REB9", 5, M("2.5"), {"S1", "S2"}}, def);
    // 2.5 comes back as 2.50 because the column keeps two decimals.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_IDENTIFICACAO || '/' || ID_TIPO || '/' || QUANTIDADE) "
                          "from TBMDFE_CTE_UNIDTRANS")
                  .toString(),
              "REB9/5/2.50");
    // The prepared seal L1 is gone and both new seals carry the new identification.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_IDENTIFICACAO || ID_LACRE, ' ') from (select * from "
                          "TBMDFE_CTE_UNIDTRANS_LACRE order by ID_LACRE)")
                  .toString(),
              "REB9S1 REB9S2");
    // The save does not write to the cargo table at all; CX1 moves from REB1 to REB9 through the
    // database's update cascade.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_IDENTIFICACAO || ID_IDENTIFICADOR) from "
                          "TBMDFE_CTE_CARGTRANS")
                  .toString(),
              "REB9CX1");

    // NF-e: numeric cargo identifiers.
    banco.Manifesto(2, 1, "A", "", 1);
    // The place comes before the NF-e that is linked to it.
    banco.Descarregamento(2, 1, "RJ", 3304557);
    banco.Documento(2, 1, "TBMDFE_NFE", teste::Chave(2, "55"), "RJ", 3304557);
    // The transport unit CAM is created first, since the cargo units below are stored under it.
    GravarUnidadeTransporteMDFe(2, 1, TTipoDocumentoMDFe::mdNFe, "",
                                {teste::Chave(2, "55"), "CAM", 0, M("1"), {}}, def);
    // The blank in " 7" is dropped on conversion and 7 is stored, which lets the next call find
    // the row with "7".
    GravarUnidadeCargaMDFe(2, 1, TTipoDocumentoMDFe::mdNFe, "",
                           {teste::Chave(2, "55"), "CAM", " 7", 2, M("3"), {"X"}}, def);
    GravarUnidadeCargaMDFe(2, 1, TTipoDocumentoMDFe::mdNFe, "7",
                           {teste::Chave(2, "55"), "CAM", "8", 2, M("4"), {"Y"}}, def);
    // Exactly one entry means that 7 became 8 with the new quantity and that seal X did not follow
    // it; a carried-over X would join to 8 and add a second entry.
    EXPECT_EQ(banco
                  .Scalar("select list(C.ID_IDENTIFICADOR || '/' || C.QUANTIDADE || '/' || "
                          "L.ID_LACRE) from TBMDFE_NFE_CARGTRANS C join TBMDFE_NFE_CARGTRANS_LACRE "
                          "L on L.ID_MDFE = C.ID_MDFE and L.ID_IDENTIFICADOR = C.ID_IDENTIFICADOR")
                  .toString(),
              "8/4.00/Y");
    ExcluirUnidadeCargaMDFe(2, 1, TTipoDocumentoMDFe::mdNFe, teste::Chave(2, "55"), "CAM", "8",
                            def);
    // The deletion names only the cargo unit's row, so seal Y must have gone by cascade.
    EXPECT_EQ(banco.Contar("TBMDFE_NFE_CARGTRANS_LACRE", 2, 1), 0);
    // The same deletion again: the manifest is still open, so the answer is about the missing unit
    // and not about the manifest's status.
    EXPECT_EQ(Erro([&] {
                  ExcluirUnidadeCargaMDFe(2, 1, TTipoDocumentoMDFe::mdNFe, teste::Chave(2, "55"),
                                          "CAM", "8", def);
              }),
              msg::kUnidadeCargaNaoEncontrada);
    EXPECT_EQ(Erro([&] {
                  ExcluirUnidadeTransporteMDFe(2, 1, TTipoDocumentoMDFe::mdNFe,
                                               teste::Chave(2, "55"), "OUTRO", def);
              }),
              msg::kUnidadeNaoEncontrada);
    // Manifest 2 was given no insurer, so any key is missing here.
    EXPECT_EQ(Erro([&] { ExcluirSeguroMDFe(2, 1, "11222333000181", "AP2", def); }),
              msg::kSeguroNaoEncontrado);
}

// An insurer changed meanwhile by another user: the replacement finds no row and the old
// endorsements stay.
TEST_F(OperacoesMDFeTest, ReplacingAnInsurerChangedMeanwhileKeepsItsEndorsements) {
    Preparar(1, 1, "A", "");
    // Plays the other user. No filter is needed because this database holds a single insurer.
    banco.Exec("update TBMDFE_SEGUROS set APOLICE = 'AP7'");
    EXPECT_EQ(Erro([&] {
                  // The save still looks for AP1. Its list deletion matches nothing, the update
                  // then finds no row, and the refusal comes before NOVA is inserted.
                  GravarSeguroMDFe(1, 1, "11222333000181", "AP1",
                                   {0, "", "NOME", "11222333000181", "AP1", {"NOVA"}},
                                   banco.Definicao());
              }),
              msg::kSeguroNaoEncontrado);
    EXPECT_EQ(
        banco.Scalar("select list(APOLICE || NAVER) from TBMDFE_SEGUROS_AVERBACAO").toString(),
        "AP7AV1")
        << "the update cascade took the endorsement along; the failed save removed nothing";
}

TEST_F(OperacoesMDFeTest, MissingIdentificationsAndNonNumericNFeCargoAreRefusedFirst) {
    // An authorised manifest: a check made inside the transaction would answer with the
    // open-manifest text instead.
    Preparar(1, 1, "E", teste::Chave(1, "58"));
    const QString def = banco.Definicao();
    using T = TTipoDocumentoMDFe;
    // Each record lacks one of the two required fields and is otherwise filled, so that field
    // alone causes the refusal.
    const std::pair<const char*, TUnidadeTransporteMDFe> transportes[] = {
        {"transport without key", {"", "REB", 0, M("1"), {}}},
        {"transport without identification", {teste::Chave(1), "", 0, M("1"), {}}},
    };
    for (const auto& [nome, unidade] : transportes) {
        SCOPED_TRACE(nome);
        // Getting this text for an authorised manifest shows that the check ran before
        // ConferirMDFeEmAberto.
        EXPECT_EQ(Erro([&] { GravarUnidadeTransporteMDFe(1, 1, T::mdCTe, "", unidade, def); }),
                  msg::kInformeUnidadeTransporte);
    }
    // Each of the three key parts is missing in turn.
    const std::pair<const char*, TUnidadeCargaMDFe> incompletas[] = {
        {"cargo without transport", {teste::Chave(1), "", "C", 0, M("1"), {}}},
        {"cargo without identifier", {teste::Chave(1), "REB1", "", 0, M("1"), {}}},
        {"cargo without key", {"", "REB1", "C", 0, M("1"), {}}},
    };
    for (const auto& [nome, unidade] : incompletas) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Erro([&] { GravarUnidadeCargaMDFe(1, 1, T::mdCTe, "", unidade, def); }),
                  msg::kInformeUnidadeCarga);
    }
    // An NF-e's cargo identifier is a number, whether it is written, replaced or deleted.
    const std::pair<const char*, std::function<void()>> naoNumericas[] = {
        {"NF-e cargo A1",
         [&] {
             // Here the new identifier is the invalid one.
             GravarUnidadeCargaMDFe(1, 1, T::mdNFe, "",
                                    {teste::Chave(1), "REB1", "A1", 0, M("1"), {}}, def);
         }},
        {"NF-e cargo replacing A1",
         [&] {
             // The new identifier "1" is valid and the original "A1" is not, so this reaches the
             // conversion of the original.
             GravarUnidadeCargaMDFe(1, 1, T::mdNFe, "A1",
                                    {teste::Chave(1), "REB1", "1", 0, M("1"), {}}, def);
         }},
        {"NF-e cargo deleted A1",
         [&] { ExcluirUnidadeCargaMDFe(1, 1, T::mdNFe, teste::Chave(1), "REB1", "A1", def); }},
    };
    for (const auto& [nome, operacao] : naoNumericas) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Erro(operacao), msg::kIdentificadorNumerico);
    }
    // The two variants differ in type as well as value: text for a CT-e, an integer for an NF-e.
    EXPECT_EQ(IdentificadorCargaMDFe(TTipoDocumentoMDFe::mdCTe, "A1"), QVariant("A1"));
    EXPECT_EQ(IdentificadorCargaMDFe(TTipoDocumentoMDFe::mdNFe, "12"), QVariant(12));

    // The same identifier is accepted for a CT-e of an open manifest.
    Preparar(2, 1, "A", "");
    GravarUnidadeCargaMDFe(2, 1, TTipoDocumentoMDFe::mdCTe, "",
                           {teste::Chave(1), "REB1", "A1", 0, M("1"), {}}, def);
    // The prepared CX1 plus the new A1.
    EXPECT_EQ(banco.Contar("TBMDFE_CTE_CARGTRANS", 2, 1), 2);
}

// A second session holding the manifest's row: every operation fails at once.
TEST_F(OperacoesMDFeTest, AManifestHeldByAnotherSessionFailsAtOnce) {
    Preparar(1, 1, "A", "");
    // A connection of its own, separate from the fixture's and from those the operations open, so
    // that its lock really conflicts.
    platform::db::Connection outra(banco.Params());
    outra.StartTransaction();
    // The lock lasts until the Rollback below, so it is held through the whole loop.
    outra.ExecScalar("select ID_MDFE from TBMDFE where ID_MDFE = 1 and ID_SERIE = 1 with lock");
    const QString def = banco.Definicao();
    // Covers the ways an operation reaches the header row: the check before deleting a child row,
    // the check before saving one, the direct deletion of the header, and the locking read of the
    // copy.
    const QList<std::function<void()>> operacoes = {
        [&] { ExcluirSeguroMDFe(1, 1, "11222333000181", "AP1", def); },
        [&] {
            GravarUnidadeTransporteMDFe(1, 1, TTipoDocumentoMDFe::mdCTe, "",
                                        {teste::Chave(1), "NOVA", 0, M("1"), {}}, def);
        },
        [&] { ExcluirMDFeEmAberto(1, 1, def); },
        [&] { ClonarMDFe(1, 1, def); },
    };
    // The specific type also shows that ExecutarOperacaoMDFe passes the database error on
    // unchanged after its rollback.
    for (const auto& operacao : operacoes)
        EXPECT_THROW(operacao(), platform::db::LockConflictError);
    outra.Rollback();
    // Only the prepared REB1; NOVA was not written.
    EXPECT_EQ(banco.Contar("TBMDFE_CTE_UNIDTRANS", 1, 1), 1);
    // Manifest 1 is the only one of its series, so a copy would have received number 2.
    EXPECT_EQ(banco.Contar("TBMDFE", 2, 1), 0) << "no copy";
}

TEST_F(OperacoesMDFeTest, DeletionsTakeEveryChildRowAlong) {
    Preparar(1, 1, "A", "");
    // Adds rows in tables that Preparar leaves empty, so that their cascades are tried as well.
    banco.Ciot(1, 1, "123456789012");
    banco.Exec("insert into TBMDFE_CONDUTORES values (1, 1, '12345678909', 'JOSE')");
    banco.Exec("insert into TBMDFE_UF_PERCURSO values (1, 1, 'PR', current_timestamp)");
    banco.Exec("insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA) values (1, 1, 'XYZ9876')");
    ExcluirMDFeEmAberto(1, 1, banco.Definicao());
    // Counts whole tables without a filter, which works because manifest 1 is the only one in the
    // database so far.
    for (const QString& t : TabelasFilhas())
        EXPECT_EQ(banco.Scalar(QStringLiteral("select count(*) from %1").arg(t)).toInt(), 0)
            << t.toStdString();
    // The next manifest given that number starts empty.
    banco.Manifesto(1, 1);
    EXPECT_EQ(banco.Contar("TBMDFE_SEGUROS", 1, 1), 0);

    // A linked document takes its units and seals; an unloading place its documents.
    Preparar(2, 1, "A", "");
    // Deletes only the document, with the manifest and its place still there, to try that link of
    // the cascade alone.
    banco.Exec("delete from TBMDFE_CTE where ID_MDFE = 2");
    for (const char* t : {"TBMDFE_CTE_UNIDTRANS", "TBMDFE_CTE_UNIDTRANS_LACRE",
                          "TBMDFE_CTE_CARGTRANS", "TBMDFE_CTE_CARGTRANS_LACRE"})
        EXPECT_EQ(banco.Contar(QLatin1String(t), 2, 1), 0) << t;
    Preparar(3, 1, "A", "");
    // Starts one level higher: the place takes the document, the document its units, and the units
    // their seals.
    banco.Exec("delete from TBMDFE_LOCAL_DESCARREGAMENTO where ID_MDFE = 3");
    EXPECT_EQ(banco.Contar("TBMDFE_CTE", 3, 1), 0);
    EXPECT_EQ(banco.Contar("TBMDFE_CTE_CARGTRANS_LACRE", 3, 1), 0);
    EXPECT_EQ(banco.Contar("TBMDFE_SEGUROS", 3, 1), 1) << "the insurer belongs to the manifest";
}

TEST_F(OperacoesMDFeTest, ACopyIsTheNextOpenManifestOfTheSeriesWithoutCIOTLines) {
    Preparar(5, 1, "E", teste::Chave(5, "58"));
    // Manifest 5 is the only row at this point. The cancellation protocol and the protocol XML are
    // filled so that the check below can show that the copy does not inherit them.
    banco.Exec("update TBMDFE set XML_CANC_PROTOCOLO = '1', XML_STRING_PROTOCOLO = 'x'");
    banco.Ciot(5, 1, "111111111111");
    // The highest number of the series is not the source's, so the copy has to be 81 and not 6.
    banco.Manifesto(80, 1);
    banco.Ciot(80, 1, "222222222222");
    banco.Manifesto(300, 2);  // another series: its numbers do not count
    // An event belongs to the source's own history and must not reach the copy.
    banco.Exec(
        "insert into TBMDFE_EVENTO (ID_MDFE, ID_SERIE, ID_MDFE_EVENTO, TIPO) values (5, 1, 0, "
        "'ENC')");
    const int copia = ClonarMDFe(5, 1, banco.Definicao());
    EXPECT_EQ(copia, 81);
    // The coalesce calls are needed because joining a null in SQL makes the whole text null. The
    // five bars between A and the plate enclose four empty fields: key, protocol, status code and
    // cancellation protocol.
    EXPECT_EQ(banco
                  .Scalar("select ID_SITUACAO || '|' || coalesce(trim(XML_CHAVE), '') || '|' || "
                          "coalesce(XML_PROTOCOLO, '') || '|' || coalesce(XML_STATUS_CODIGO, '') "
                          "|| '|' || coalesce(XML_CANC_PROTOCOLO, '') || '|' || VEICULO_PLACA || "
                          "'|' || iif(XML_STRING is null and XML_STRING_PROTOCOLO is null, 'sem "
                          "XML', 'XML') || '|' || iif(DATAHORA_EMISSAO > '2026-12-01 08:00', "
                          "'agora', 'antes') from TBMDFE where ID_MDFE = 81 and ID_SERIE = 1")
                  .toString(),
              "A|||||ABC1234|sem XML|agora");
    // Dropping the first field removes the header's count and leaves the counts and values of the
    // child tables to compare.
    EXPECT_EQ(Retrato(81, 1).section(' ', 1), Retrato(5, 1).section(' ', 1))
        << "the child rows copied";
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 81, 1), 0);
    EXPECT_EQ(banco.Contar("TBMDFE_EVENTO", 81, 1), 0);
    // The source and manifest 80 keep their lines, which shows that the clean-up was limited to
    // the copy's number.
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 5, 1), 1);
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 80, 1), 1);
    // No manifest 99 exists, so the locking read finds nothing and the copy is refused before the
    // procedure is called.
    EXPECT_EQ(Erro([&] { ClonarMDFe(99, 1, banco.Definicao()); }), msg::kCopiaNaoLocalizada);
}

TEST_F(OperacoesMDFeTest, TheLoadersFillTheDialogsTables) {
    Preparar(1, 1, "A", "");
    // Inserted after SEGURADORA but first by name, so the order checked below can only come from
    // the query.
    banco.Exec(
        "insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, NOME, CNPJ, APOLICE) "
        "values (1, 1, 1, 'ALFA', '99888777000166', 'Z')");
    const QString def = banco.Definicao();
    MemoryTable t;
    CarregarSegurosMDFe(t, 1, 1, def);
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Value("NOME").toString(), "ALFA") << "ordered by name";
    EXPECT_EQ(t.Value("ID_RESPONSAVEL").toInt(), 1);
    EXPECT_GE(t.FieldIndex("ID_CNPJCPF"), 0);
    // Reuses the table that held the insurers: the new load replaces the rows and also the
    // columns.
    CarregarAverbacoesMDFe(t, 1, 1, "11222333000181", "AP1", def);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value("NAVER").toString(), "AV1");

    MemoryTable docs;
    CarregarDocumentosUnidadeMDFe(docs, 1, 1, TTipoDocumentoMDFe::mdCTe, def);
    ASSERT_EQ(docs.RecordCount(), 1);
    EXPECT_EQ(docs.Value("ID_CHAVE").toString(), teste::Chave(1));
    // The manifest has no NF-e. An empty result must clear the CT-e row loaded just before.
    CarregarDocumentosUnidadeMDFe(docs, 1, 1, TTipoDocumentoMDFe::mdNFe, def);
    EXPECT_EQ(docs.RecordCount(), 0);

    MemoryTable unidades;
    CarregarUnidadesTransporteMDFe(unidades, 1, 1, TTipoDocumentoMDFe::mdCTe, def);
    ASSERT_EQ(unidades.RecordCount(), 1);
    // The two composed columns put key and identification in opposite order, each with its own
    // separator.
    EXPECT_EQ(unidades.Value("CHAVE_SELETOR").toString(), teste::Chave(1) + ":REB1");
    EXPECT_EQ(unidades.Value("TRANSPORTE_DOCUMENTO").toString(), "REB1 | " + teste::Chave(1));
    EXPECT_EQ(unidades.Value("ID_TIPO").toInt(), 1);
    // Read back as Currency, the type in which the save binds it.
    EXPECT_EQ(unidades.Value("QUANTIDADE").value<Currency>(), M("1"));

    MemoryTable lacres;
    CarregarLacresTransporteMDFe(lacres, 1, 1, teste::Chave(1), "REB1", TTipoDocumentoMDFe::mdCTe,
                                 def);
    ASSERT_EQ(lacres.RecordCount(), 1);
    // L1 is the transport unit's seal and L2 the cargo unit's, so a loader reading the wrong seal
    // table would be noticed.
    EXPECT_EQ(lacres.Value("ID_LACRE").toString(), "L1");

    MemoryTable cargas;
    CarregarUnidadesCargaMDFe(cargas, 1, 1, teste::Chave(1), "REB1", TTipoDocumentoMDFe::mdCTe,
                              def);
    ASSERT_EQ(cargas.RecordCount(), 1);
    EXPECT_EQ(cargas.Value("ID_IDENTIFICADOR").toString(), "CX1");
    EXPECT_GE(cargas.FieldIndex("ID_IDENTIFICACAO"), 0);

    MemoryTable lacresCarga;
    CarregarLacresCargaMDFe(lacresCarga, 1, 1, teste::Chave(1), "REB1", "CX1",
                            TTipoDocumentoMDFe::mdCTe, def);
    ASSERT_EQ(lacresCarga.RecordCount(), 1);
    EXPECT_EQ(lacresCarga.Value("ID_LACRE").toString(), "L2");
    MemoryTable vazia;
    // Two blanks for an NF-e would be refused by the numeric conversion, so an empty table here
    // shows that the shortcut comes first.
    CarregarLacresCargaMDFe(vazia, 1, 1, teste::Chave(1), "REB1", "  ", TTipoDocumentoMDFe::mdNFe,
                            def);
    // The table must be open and have its column even without rows, so that a dialog can be bound
    // to it.
    EXPECT_TRUE(vazia.Active());
    EXPECT_EQ(vazia.RecordCount(), 0);
    EXPECT_EQ(vazia.FieldIndex("ID_LACRE"), 0);
}

// A commit whose answer never arrives: the operation's text, never a success.
TEST(OperacoesMDFeServidorTest, ALostCommitIsReportedAsIndeterminate) {
    // Cutting a TCP link needs a real server, so the test is skipped where none is available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Two definitions are set up; the operation below uses "MDFeRelay", so its traffic goes
    // through the relay that can be cut.
    teste::BancoMDFeViaRelay banco("MDFeServidor", "MDFeRelay");
    testsupport::RelayTcp& relay = banco.relay;
    banco.Manifesto(1, 1);
    // The relay is armed only after the insurer and endorsement have been written, so the cut hits
    // the commit and not an earlier statement, which would end as an ordinary rollback.
    DefinirAntesDeConfirmarOperacoesMDFe([&relay] { relay.Armar(); });
    const QString erro = Erro<EOperacaoMDFeIndeterminada>([&] {
        // Empty originals make this a plain insert of one insurer with one endorsement.
        GravarSeguroMDFe(1, 1, "", "", {0, "", "SEGURADORA", "11222333000181", "AP", {"A"}},
                         "MDFeRelay");
    });
    // The step is kept in a static that outlives this test and refers to the local relay, so it
    // must be removed before the relay goes away.
    DefinirAntesDeConfirmarOperacoesMDFe({});
    EXPECT_EQ(erro, msg::kOperacaoIndeterminada);
    // Confirms that the link was really cut, so the reported text comes from the situation under
    // test.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace transport
