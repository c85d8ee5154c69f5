/*
 * Tests how a CT-e model is filled from the database, reaching the fill through the emission
 * module's Criar and not by a direct call. The fixture lays down one issuer, four customers and
 * one CT-e; a case edits rows with SQL, fills again, then reads the model or the text of the
 * refusal. Edits add up within a case, so the order of its steps matters and a column left out of
 * an update keeps its earlier value. Two cases go on to sign the filled document and check it
 * against the schemas. A last group, without the fixture, calls the pure rules for totals, model
 * codes, times and status texts.
 */
#include "transport/cte/emission/store/preenchimento_cte.h"

#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/assinante_transporte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "platform/base/erro.h"
#include "platform/base/recusa.h"
#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace transport {
namespace {

using platform::base::Currency;
using platform::base::ERecusa;
using teste::BancoCTeTeste;
using teste::Erro;

// The result of Parse is dereferenced unchecked, so pass text it accepts. Decimals are written
// with a comma, as in "1,35".
Currency V(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// A company in São Paulo, the certificate's CNPJ, the customers of every kind and one CT-e (1,
// series 1) that each case changes before the fill.
class PreenchimentoCTeTest : public ::testing::Test {
protected:
    // The issuer and customers come first, then the CT-e row, then its child rows keyed (1, 1).
    // Several texts are stored with blanks around them, which is what lets the first case see the
    // trimming.
    void SetUp() override {
        // There is no where clause, so each company row gets these values. Regime 'N' is read back
        // as crtRegimeNormal; the ICMS case switches it to 'M' and 'E'.
        banco.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'TRANSPORTADORA TESTE LTDA', "
            "EMP_CNPJCPF = '11222333000181', EMP_INSCESTRG = '111111111119', "
            "EMP_NOMEFANTASIA = 'TRANSTESTE', EMP_ENDERECO = 'RUA DAS CARGAS', "
            "EMP_NUMERO = '100', EMP_COMPLEMENTO = 'GALPAO 2', EMP_BAIRRO = 'BRAS', "
            "EMP_CEP = '03001-00', EMP_REGIMETRIBUTARIO = 'N'");
        // The ids 10 to 13 are what the cases write into the party columns. The seventh value goes
        // with the indicator expected of the taker: '1' for 10 and 12, who count as contributors,
        // '9' for 11, who does not.
        banco.InserirClientes({
            // legal person, contributor
            "(10, 'REMETENTE COMERCIO LTDA', 'REMETENTE', 'J', '46377222000129', '123456789110', "
            "'1', 'N', ' RUA DO REMETENTE ', '7', null, 'CENTRO', 'São Paulo', 'SP', '01001000')",
            // natural person
            "(11, 'JOAO DA SILVA', null, 'F', '12345678909', null, '9', 'N', 'RUA A', '1', null, "
            "'CENTRO', 'Campinas', 'SP', '13010000')",
            // natural person, rural producer with a registration
            "(12, 'PEDRO PRODUTOR', null, 'F', '98765432100', '987654321', '1', 'S', "
            "'ESTRADA RURAL', 'KM 5', null, 'ZONA RURAL', 'Jundiaí', 'SP', '13200000')",
            // legal person without IE
            "(13, 'DESTINO COMERCIO LTDA', 'DESTINO', 'J', '11444777000161', null, '9', 'N', "
            "'AV RIO BRANCO', '50', 'SALA 3', 'CENTRO', 'Rio de Janeiro', 'RJ', '20090-00')",
        });
        // Must run before the update below, which would otherwise match no row. The date is the
        // last day on which the document total leaves out IBS and CBS; the tax reform case moves
        // it one day on to see the total change.
        CriarCTe("MARIA", QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
        // The figures agree with each other: 12% of 1500 is 180. The end city is Rio de Janeiro
        // while the stored UF is 'SP', a mismatch that shows which of the two the fill uses.
        banco.Exec(
            "update TB_CTE set ID_REMETENTE_TIPO = 0, ID_REMETENTE = 10, "
            "ID_DESTINATARIO_TIPO = 0, ID_DESTINATARIO = 13, "
            "ID_IBGE_CIDADE_TERMINO_PRESTACA = 3304557, ID_UF_TERMINO_PRESTACAO = 'SP', "
            "VL_TOTAL_PRETACAO_SERVICO = 1500, VL_TOTAL_A_RECEBER = 1500, VL_BC_ICMS = "
            "1500, VL_ALIQUOTA_ICMS = 12, VL_ICMS = 180, VL_CARGA = 10000, "
            "PRODUTO_PREDOMINANTE = 'ELETRONICOS', FUNCIO_EMISSOR_CTE = ' MARIA ', "
            "CARAC_AD_TRANS = ' EXPRESSO ', FLUXO_ORIGEM = ' SAO ', OBS_GERAL = 'FRAGIL' "
            "where ID_CTE = 1");
        // The two components, 1200 and 300, add up to the 1500 of the service value.
        banco.Exec("insert into TB_CTE_COMPONENTES values (1, 1, 'FRETE PESO', 1200)");
        banco.Exec("insert into TB_CTE_COMPONENTES values (1, 1, 'PEDAGIO', 300)");
        banco.Exec("insert into TB_CTE_CARGA_QUANTIDADES values (1, 1, 2, 'PESO BRUTO', 120.5)");
        banco.Exec(
            "insert into TB_CTE_NFE values (1, 1, "
            "'35261211222333000181550010000000011123456780', '12345')");
        banco.Exec("insert into TB_CTE_FLUXO_PASSAGENS values (1, 1, ' CPQ ')");
    }
    // The CT-e filled by the emission module.
    cte::TCTe& Preencher() {
        // The returned reference points into the module's own list, and each call runs Criar
        // again. Read what you need before the next call and keep no reference from an earlier
        // one. When the fill refuses, the error leaves from here and nothing is returned.
        modulo.Criar(1, 1);
        return modulo.FxCTe().Conhecimentos().Items(0).CTe();
    }
    // The module set to sign with a certificate of its own and to check against the 4.00
    // schemas of the model, in homologation in São Paulo.
    void ConfigurarAssinatura(cte::TModeloCTe modelo) {
        // Static, so the certificate is generated on the first call and reused by later calls in
        // the same process.
        static dfe::testing::FabricaCertificados fabrica;
        static const dfe::testing::CertificadoGerado certificado = fabrica.Gerar({}, "1234");
        cte::TFxCTe& fx = modulo.FxCTe();
        cte::TConfiguracoesCTe& cfg = fx.Configuracoes();
        cfg.WebServices().SetUF(QStringLiteral("SP"));
        cfg.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        // Has to go with the ID_MODELO of the stored row: the CT-e OS case passes moCTeOS here and
        // stores 1 there.
        cfg.Geral().SetModeloDF(modelo);
        cfg.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC");
        cfg.Arquivos().Salvar = false;
        // The password must be the one given to Gerar above, since it opens the generated pfx.
        teste::PrepararAssinante(fx.SSL(), certificado.pfx, "1234");
    }
    // The CT-e filled for homologation and signed.
    cte::Conhecimento& CriarAssinado() {
        // ConfigurarAssinatura must have run before, as Assinar needs its certificate and model.
        modulo.Criar(1, 1);
        cte::Conhecimento& doc = modulo.FxCTe().Conhecimentos().Items(0);
        // Set after the fill, to agree with the configured environment, and before Assinar: the
        // signature covers this field, so changing it later would make the signature fail to
        // verify.
        doc.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        doc.Assinar();
        return doc;
    }
    // The text goes into the SQL as it is, so the caller writes the column list and quotes its own
    // strings. The change stays for the rest of the case.
    void Atualizar(const QString& sets) {
        banco.Exec(QStringLiteral("update TB_CTE set ") + sets +
                   QStringLiteral(" where ID_CTE = 1"));
    }

    // Declared before the module, so the database is built first and destroyed last and outlives
    // the module that works on it. Both are built anew for each case.
    BancoCTeTeste banco;
    TdCTe modulo;
};

TEST_F(PreenchimentoCTeTest, FillsIdentificationIssuerPartiesValuesAndCargo) {
    banco.Exec(
        "insert into TB_CTE_SEGURADORA values (1, 1, 5, "
        "'  SEGURADORA DE CARGAS NACIONAL DO BRASIL SA', ' 1234567890123456789', "
        "'AV1', 5000)");
    cte::TCTe& c = Preencher();
    EXPECT_EQ(modulo.FxCTe().Conhecimentos().Count(), 1);
    const cte::TIde& i = c.ide();
    EXPECT_EQ(i.cUF, 35);
    EXPECT_EQ(i.modelo, 57);
    EXPECT_EQ(i.nCT, 1);
    EXPECT_EQ(i.serie, 1);
    EXPECT_EQ(i.cCT, 0) << "drawn at random by the key's writer";
    EXPECT_EQ(i.CFOP, 5353);
    EXPECT_EQ(i.natOp, "PRESTAÇÃO DE SERVIÇO");
    EXPECT_EQ(i.verProc, "4.0");
    EXPECT_EQ(i.indGlobalizado, dfe::TIndicador::tiNao);
    EXPECT_EQ(i.tpImp, dfe::TFxTipoImpressao::tiRetrato);
    EXPECT_EQ(i.tpEmis, dfe::TFxTipoEmissao::teNormal);
    EXPECT_EQ(i.cMunEnv, 3550308);
    EXPECT_EQ(i.xMunEnv, "São Paulo");
    EXPECT_EQ(i.UFFim, "RJ") << "from the city register, not the stored UF";
    EXPECT_EQ(i.xMunFim, "Rio de Janeiro");
    EXPECT_EQ(i.retira, cte::TRetira::rtNao);
    EXPECT_EQ(platform::base::TDateTimeToDateTime(i.dhEmi),
              QDateTime(QDate(2026, 12, 31), QTime(10, 0)));

    const cte::TEmit& e = c.Emit();
    EXPECT_EQ(e.CNPJ, "11222333000181");
    EXPECT_EQ(e.IE, "111111111119");
    EXPECT_EQ(e.xFant, "TRANSTESTE");
    EXPECT_EQ(e.enderEmit().cMun, 3550308);
    // Stored as '03001-00': without the hyphen it is 0300100, and as a number it loses the leading
    // zero, giving 300100.
    EXPECT_EQ(e.enderEmit().CEP, 300100);
    EXPECT_EQ(e.CRT, cte::TCRT::crtRegimeNormal);
    EXPECT_TRUE(e.enderEmit().fone.isEmpty());

    EXPECT_EQ(c.rem().xNome, "REMETENTE COMERCIO LTDA");
    EXPECT_EQ(c.rem().IE, "123456789110");
    EXPECT_EQ(c.rem().xFant, "REMETENTE");
    EXPECT_EQ(c.rem().enderReme().xLgr, "RUA DO REMETENTE") << "trimmed";
    EXPECT_EQ(c.rem().enderReme().cMun, 3550308);
    EXPECT_EQ(c.rem().enderReme().cPais, 1058);
    EXPECT_EQ(c.rem().enderReme().xPais, "BRASIL");
    // Customer 13 has a null IE, which becomes an empty text here. An issuer with a CPF gets
    // "ISENTO" instead, as a later case shows.
    EXPECT_EQ(c.dest().IE, "");
    EXPECT_EQ(c.dest().enderDest().CEP, 2009000) << "the digits of the CEP";
    EXPECT_EQ(c.dest().enderDest().cMun, 3304557);
    EXPECT_TRUE(c.exped().xNome.isEmpty()) << "no shipper";
    EXPECT_EQ(i.toma03().Toma, cte::TTomador::tmRemetente);
    // The taker is the sender, customer 10, so the indicator comes from that customer's record.
    EXPECT_EQ(i.indIEToma, dfe::TindIEDest::inContribuinte);

    EXPECT_EQ(c.Compl().xEmi, "MARIA");
    EXPECT_EQ(c.Compl().xCaracAd, "EXPRESSO");
    EXPECT_EQ(c.Compl().fluxo().xOrig, "SAO");
    ASSERT_EQ(c.Compl().fluxo().pass().Count(), 1);
    EXPECT_EQ(c.Compl().fluxo().pass().Items(0).xPass, "CPQ");
    EXPECT_EQ(c.Compl().origCalc, "São Paulo");
    EXPECT_EQ(c.Compl().xObs, "FRAGIL");

    EXPECT_EQ(c.vPrest().vTPrest, V("1500"));
    ASSERT_EQ(c.vPrest().Comp().Count(), 2);
    EXPECT_EQ(c.imp().ICMS().SituTrib, dfe::TCSTIcms::cst00);
    EXPECT_EQ(c.imp().ICMS().ICMS00().vICMS, V("180"));
    EXPECT_EQ(c.imp().vTotDFe, 1500);
    const cte::TInfCTeNorm& n = c.infCTeNorm();
    EXPECT_EQ(n.infCarga().vCarga, V("10000"));
    ASSERT_EQ(n.infCarga().infQ().Count(), 1);
    EXPECT_EQ(n.infCarga().infQ().Items(0).cUnid, dfe::TUnidMed::uKG);
    ASSERT_EQ(n.infDoc().infNFe().Count(), 1);
    EXPECT_EQ(n.infDoc().infNFe().Items(0).PIN, "12345");
    ASSERT_EQ(n.seg().Count(), 1);
    EXPECT_EQ(n.seg().Items(0).respSeg, cte::TRspSeg::rsEmitenteCTe);
    // The order of trimming and cutting shows here. The stored name starts with two blanks;
    // cutting at 30 first would drop the final L of NACIONAL. Trimmed first, the 30 characters end
    // in the blank after NACIONAL, which is gone from the result too, leaving 29.
    EXPECT_EQ(n.seg().Items(0).xSeg, "SEGURADORA DE CARGAS NACIONAL") << "30 characters";
    EXPECT_EQ(n.seg().Items(0).nApol, "1234567890123456789");
    EXPECT_EQ(n.rodo().RNTRC, "12345678");
    EXPECT_EQ(n.rodo().lota, cte::TLotacao::ltNao);
}

// The taker's IE indicator by type and kind of person.
struct CasoTomador {
    // Value for ID_TOMADOR_TIPO: 0 sender, 1 shipper, 2 receiver, 3 recipient, 4 another party,
    // named in ID_TOMADOR_OUTROS.
    int tipo;
    int cliente;  // 10 legal, 11 natural, 12 producer
    dfe::TindIEDest indicador;
    // Expected registration of the taker. It is not compared for tipo 0, where the taker is the
    // sender and has no group of its own to read.
    const char* ie;
};

// Puts the same customer in all the party columns, so the result depends on the pair of taker type
// and customer alone. Customer 12 shows that a natural person with a registration still counts as
// a contributor.
TEST_F(PreenchimentoCTeTest, TakersGetTheirIndicatorAndRegistration) {
    const CasoTomador casos[] = {
        {0, 10, dfe::TindIEDest::inContribuinte, ""},
        {0, 11, dfe::TindIEDest::inNaoContribuinte, ""},
        {0, 12, dfe::TindIEDest::inContribuinte, ""},
        {1, 10, dfe::TindIEDest::inContribuinte, "123456789110"},
        {1, 11, dfe::TindIEDest::inNaoContribuinte, ""},
        {1, 12, dfe::TindIEDest::inContribuinte, "987654321"},
        {2, 11, dfe::TindIEDest::inNaoContribuinte, ""},
        {2, 12, dfe::TindIEDest::inContribuinte, "987654321"},
        {3, 10, dfe::TindIEDest::inContribuinte, "123456789110"},
        {3, 11, dfe::TindIEDest::inNaoContribuinte, ""},
        {4, 10, dfe::TindIEDest::inContribuinte, "123456789110"},
        {4, 11, dfe::TindIEDest::inNaoContribuinte, ""},
        {4, 12, dfe::TindIEDest::inContribuinte, "987654321"},
    };
    for (const CasoTomador& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 cliente %2").arg(c.tipo).arg(c.cliente).toStdString());
        // QString::arg replaces all places of the lowest marker left, so the first call fills %1
        // and the second fills the five %2 at once.
        Atualizar(QStringLiteral("ID_TOMADOR_TIPO = %1, ID_REMETENTE = %2, ID_EXPEDIDOR = %2, "
                                 "ID_RECEBEDOR = %2, ID_DESTINATARIO = %2, ID_TOMADOR_OUTROS = %2, "
                                 "ID_EXPEDIDOR_TIPO = 1, ID_RECEBEDOR_TIPO = 1")
                      .arg(c.tipo)
                      .arg(c.cliente));
        cte::TCTe& d = Preencher();
        EXPECT_EQ(d.ide().indIEToma, c.indicador);
        // Type 4 is written to toma4, inside the identification; types 1 to 3 are read from the
        // toma group.
        if (c.tipo == 4) {
            EXPECT_EQ(d.ide().toma4().IE, c.ie);
            EXPECT_EQ(d.ide().toma4().toma, cte::TTomador::tmOutros);
        } else if (c.tipo > 0) {
            EXPECT_EQ(d.toma().IE, c.ie);
            EXPECT_EQ(d.toma().enderToma().cPais, 1058);
        }
    }
    // No customer has id 99, so the fill refuses rather than leave the taker blank.
    Atualizar("ID_TOMADOR_TIPO = 2, ID_RECEBEDOR = 99");
    EXPECT_EQ(Erro<ERecusa>([&] { Preencher(); }),
              "Erro ao coletar os dados do Tomador do Serviço.");
    // ID_RECEBEDOR is still 99, but the taker is now the shipper, so it is the shipper's unknown
    // indicator '7' that stops the fill.
    Atualizar("ID_TOMADOR_TIPO = 1, ID_EXPEDIDOR = 10");
    banco.Exec("update TBCLIENTE set CLI_INDIE = '7' where CLI_IDCLIENTE = 10");
    EXPECT_EQ(Erro<ERecusa>([&] { Preencher(); }),
              "Erro ao converter Indicador da IE do Expedidor, verifique o cadastro do cliente");
}

// Walks down the order of preference for carried documents: paper notes first, then NF-e keys,
// then a declaration when there is neither. The NF-e key laid by SetUp is present in the first
// step and must be left out.
TEST_F(PreenchimentoCTeTest, CarriesPaperNotesOverKeysOrADeclarationOfToday) {
    banco.Exec(
        "insert into TB_CTE_NF (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, ID_MODELO, VL_NF, "
        "PESO_TOTAL_EM_KG, DT_EMISSAO, ID_CFOP) values (1, 1, '4500', '1', 1, 300, "
        "12.3456, '2026-12-30', 5102)");
    // Weight, date and CFOP are not given here, so this row also shows that the fill accepts a
    // paper note without them.
    banco.Exec(
        "insert into TB_CTE_NF (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, ID_MODELO, VL_NF) "
        "values (1, 1, '77', '2', 4, 50)");
    {
        cte::TCTe& c = Preencher();
        const cte::TInfDoc& d = c.infCTeNorm().infDoc();
        ASSERT_EQ(d.infNF().Count(), 2);
        EXPECT_EQ(d.infNFe().Count(), 0) << "paper notes only";
        // Each note is told by its number and not by its position, so the check does not depend on
        // the order in which the rows are read.
        for (int k = 0; k < 2; ++k) {
            const cte::TInfNFCollectionItem& nf = d.infNF().Items(k);
            EXPECT_EQ(nf.modelo, nf.nDoc == "4500" ? cte::TModeloNF::moNF011AAvulsa
                                                   : cte::TModeloNF::moNFProdutor)
                << nf.nDoc.toStdString();
        }
    }
    // Only 1 and 4 are taken as paper models; with 2 the message names the note, its series and
    // the bad code.
    banco.Exec("update TB_CTE_NF set ID_MODELO = 2 where NUMERO = '77'");
    EXPECT_EQ(Erro([&] { Preencher(); }),
              "Modelo da nota fiscal 77 série 2 inválido: 2. Informe 1 (modelo 01) ou 4 (modelo "
              "04).");
    // Both tables must be emptied: with the NF-e row left, its key would be carried and no
    // declaration made.
    banco.Exec("delete from TB_CTE_NF");
    banco.Exec("delete from TB_CTE_NFE");
    cte::TCTe& c = Preencher();
    ASSERT_EQ(c.infCTeNorm().infDoc().infOutros().Count(), 1);
    EXPECT_EQ(c.infCTeNorm().infDoc().infOutros().Items(0).tpDoc,
              cte::TTipoDocumento::tdDeclaracao);
    EXPECT_EQ(platform::base::TDateTimeToDate(c.infCTeNorm().infDoc().infOutros().Items(0).dEmi),
              QDate::currentDate());
}

// Runs through the stored codes one by one, then shows that the issuer's regime outranks them.
// Codes 91 and 99 select groups, ICMS of another state and Simples Nacional.
TEST_F(PreenchimentoCTeTest, ChoosesTheICMSGroupOfTheStoredCodeOrTheMEIs) {
    struct Caso {
        int codigo;
        dfe::TCSTIcms situacao;
    };
    const Caso casos[] = {{0, dfe::TCSTIcms::cst00},     {20, dfe::TCSTIcms::cst20},
                          {40, dfe::TCSTIcms::cst40},    {41, dfe::TCSTIcms::cst41},
                          {51, dfe::TCSTIcms::cst51},    {60, dfe::TCSTIcms::cst60},
                          {90, dfe::TCSTIcms::cst90},    {91, dfe::TCSTIcms::cstICMSOutraUF},
                          {99, dfe::TCSTIcms::cstICMSSN}};
    // Set once and kept through the loop, so codes 60 and 91 have a credit and a base reduction to
    // read.
    Atualizar("VL_PERC_REDUCAO_BC = 10, VL_CRED_ICMS_OUT_PRES = 5");
    for (const Caso& k : casos) {
        Atualizar(QStringLiteral("ID_SITUACAO_TRIBUTARIA = %1").arg(k.codigo));
        cte::TCTe& c = Preencher();
        EXPECT_EQ(c.imp().ICMS().SituTrib, k.situacao) << k.codigo;
        if (k.codigo == 60) {
            // The same VL_ICMS of 180 that code 0 puts in vICMS lands in the withheld amount for
            // code 60.
            EXPECT_EQ(c.imp().ICMS().ICMS60().vICMSSTRet, V("180"));
            EXPECT_EQ(c.imp().ICMS().ICMS60().vCred, V("5"));
        }
        if (k.codigo == 91) {
            EXPECT_EQ(c.imp().ICMS().ICMSOutraUF().pRedBCOutraUF, V("10"));
        }
    }
    banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'M'");
    // Code 0 gave cst00 in the first pass of the loop; with regime 'M' the same code gives the
    // Simples Nacional group.
    Atualizar("ID_SITUACAO_TRIBUTARIA = 0");
    cte::TCTe& c = Preencher();
    EXPECT_EQ(c.imp().ICMS().SituTrib, dfe::TCSTIcms::cstICMSSN) << "MEI whatever is stored";
    EXPECT_EQ(c.imp().ICMS().ICMSSN().indSN, 1);
    EXPECT_EQ(c.Emit().CRT, cte::TCRT::crtSimplesNacionalMEI);
    // The regime's sentences are added after the stored remark, joined by semicolons, and do not
    // replace it.
    EXPECT_EQ(c.Compl().xObs,
              "FRAGIL;Documento emitido por MEI;Nao gera direito a credito fiscal de ICMS");
    banco.Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'E'");
    EXPECT_EQ(Preencher().Compl().xObs,
              "FRAGIL;Documento emitido por ME ou EPP optante pelo Simples Nacional;Nao gera "
              "direito a credito fiscal de ICMS");
}

// One key serves in each role. Earlier key columns stay filled as the case goes on, and each step
// changes ID_FINALIDADE_EMISSAO and reads the reference group of that kind: 2 annulment, 3
// substitution, 1 complement, 0 normal.
TEST_F(PreenchimentoCTeTest, KindsOfCTeCarryTheirReferences) {
    const QString chave = QStringLiteral("35261211222333000181570010000000091123456781");
    Atualizar(QStringLiteral("ID_FINALIDADE_EMISSAO = 2, CHAVE_CTE_ANULACAO = '%1', "
                             "CHAVE_CTE_ANULACAO_DATA_EMISSAO = '2026-12-01'")
                  .arg(chave));
    EXPECT_EQ(Preencher().infCteAnu().chCTe, chave);
    Atualizar(QStringLiteral("ID_FINALIDADE_EMISSAO = 3, CHAVE_CTE_SUBSTITUICAO = '%1', "
                             "CHAVE_CTE_SUBSTITUICAO_NFE = '%1'")
                  .arg(chave));
    {
        cte::TCTe& c = Preencher();
        EXPECT_EQ(c.infCTeNorm().infCteSub().chCte, chave);
        EXPECT_EQ(c.infCTeNorm().infCteSub().tomaICMS().refNFe, chave);
        // Just the NF-e column was set for the substitution, so the CT-e reference stays empty.
        EXPECT_TRUE(c.infCTeNorm().infCteSub().tomaICMS().refCte.isEmpty());
    }
    Atualizar(
        QStringLiteral("ID_FINALIDADE_EMISSAO = 1, CHAVE_CTE_COMPLEMENTAR = '%1'").arg(chave));
    {
        cte::TCTe& c = Preencher();
        ASSERT_EQ(c.infCteComp10().Count(), 1);
        EXPECT_EQ(c.infCteComp10().Items(0).chCTe, chave);
    }
    // Back to the normal kind, now with service type 1: the subcontracting CNPJ and key become a
    // previous document, nested as issuer, document list and electronic key.
    Atualizar(QStringLiteral("ID_FINALIDADE_EMISSAO = 0, ID_TIPO_SERVICO = 1, "
                             "SUBCONTRATACAO_CNPJ = '46377222000129', SUBCONTRATACAO_CHAVE = '%1', "
                             "ID_FORMA_EMISSAO = 1")
                  .arg(chave));
    cte::TCTe& c = Preencher();
    ASSERT_EQ(c.infCTeNorm().docAnt().emiDocAnt().Count(), 1);
    EXPECT_EQ(c.infCTeNorm()
                  .docAnt()
                  .emiDocAnt()
                  .Items(0)
                  .idDocAnt()
                  .Items(0)
                  .idDocAntEle()
                  .Items(0)
                  .chCTe,
              chave);
    EXPECT_EQ(c.ide().tpEmis, dfe::TFxTipoEmissao::teSVCSP);
    // The form of emission reaches the module's configuration as well as the model, so a fill also
    // changes state outside the CT-e.
    EXPECT_EQ(modulo.FxCTe().Configuracoes().Geral().FormaEmissao, dfe::TFxTipoEmissao::teSVCSP);
}

// ID_LOTACAO stays 1 from the first update on, so the changes in the full load flag come from the
// number of drivers: none gives no, one gives yes, two gives no again.
TEST_F(PreenchimentoCTeTest, DeliveryTimesAndFullLoadByDrivers) {
    Atualizar(
        "ID_ENTREGA_TIPO_DATA = 4, ENTREGA_DATA_INICIO = '2027-01-05', ENTREGA_DATA_FINAL = "
        "'2027-01-07', ID_ENTREGA_TIPO_HORA = 4, ENTREGA_HORA_INICIO = '08:00', "
        "ENTREGA_HORA_FINAL = '12:30:15', ID_LOTACAO = 1");
    {
        cte::TCTe& c = Preencher();
        EXPECT_EQ(c.Compl().Entrega().TipoData, cte::TTipoDataPeriodo::tdNoPeriodo);
        // Times are kept as a fraction of the day: 08:00 is 8/24. The end, 12:30:15, is 45015
        // seconds of 86400, about 0.521, and shows that seconds are accepted though optional.
        EXPECT_DOUBLE_EQ(c.Compl().Entrega().noInter().hIni, 8.0 / 24);
        EXPECT_DOUBLE_EQ(c.Compl().Entrega().noInter().hFim, (12 * 3600 + 30 * 60 + 15) / 86400.0);
        EXPECT_EQ(c.infCTeNorm().rodo().lota, cte::TLotacao::ltNao) << "no driver";
    }
    banco.Exec("insert into TB_CTE_MOTORISTA values (1, 1, 11, '12345678909', 'ABC1D23')");
    EXPECT_EQ(Preencher().infCTeNorm().rodo().lota, cte::TLotacao::ltSim) << "one driver";
    banco.Exec("insert into TB_CTE_MOTORISTA values (1, 1, 12, '98765432100', 'ABC1D23')");
    EXPECT_EQ(Preencher().infCTeNorm().rodo().lota, cte::TLotacao::ltNao) << "two drivers";
    Atualizar("ENTREGA_HORA_FINAL = '8h30'");
    EXPECT_EQ(Erro([&] { Preencher(); }),
              "Horário de entrega inválido em ENTREGA_HORA_FINAL: \"8h30\". Informe hh:mm ou "
              "hh:mm:ss.");
    // The time is put right in the same update, so that the modal is what the fill refuses.
    Atualizar("ENTREGA_HORA_FINAL = '12:30', ID_MODAL = 1");
    EXPECT_EQ(Erro([&] { Preencher(); }),
              "Modal do CT-e não suportado na emissão: 1. Somente o modal 0 - Rodoviário pode ser "
              "emitido.");
}

// The company row still holds a registration and a trade name; an 11-digit CPF in place of the
// CNPJ is enough for the fill to write "ISENTO" and leave the trade name empty.
TEST_F(PreenchimentoCTeTest, AnIssuerWithACPFIsExemptAndTheCompanyRowIsRequired) {
    banco.Exec("update TBEMPRESA set EMP_CNPJCPF = '12345678909'");
    cte::TCTe& c = Preencher();
    EXPECT_EQ(c.Emit().IE, "ISENTO");
    EXPECT_TRUE(c.Emit().xFant.isEmpty());
    // Calls Criar directly because Preencher is tied to CT-e 1. No CT-e 9 exists, and that is
    // refused instead of yielding an empty model.
    EXPECT_EQ(Erro<ERecusa>([&] { modulo.Criar(9, 1); }), "Erro, dados da CTe não localizados.");
}

TEST_F(PreenchimentoCTeTest, TaxReformGroupsAndTheirGuards) {
    // Writes the class, base, reduction and effective rate, the last two alike for state,
    // municipality and CBS. The IBS of 1.5, the CBS of 13.5 and the CBS deferral of 1.35 are
    // fixed. QString::arg prints a double with a point whatever the locale, as SQL needs.
    const auto rtc = [&](const char* classe, double base, double red, double efet) {
        banco.Exec(QStringLiteral("update TB_CTE set RTC_CCLASSTRIB = '%1', RTC_VL_BC_IBSCBS = "
                                  "%2, RTC_ALIQ_IBSUF = 0.1, RTC_VL_IBSUF = 1.5, RTC_ALIQ_CBS = "
                                  "0.9, RTC_VL_CBS = 13.5, RTC_RED_UF = %3, RTC_EFET_UF = %4, "
                                  "RTC_RED_MUN = %3, RTC_EFET_MUN = %4, RTC_RED_CBS = %3, "
                                  "RTC_EFET_CBS = %4, RTC_DIF_CBS = 10, RTC_VDIF_CBS = 1.35 where "
                                  "ID_CTE = 1")
                       .arg(QString::fromLatin1(classe))
                       .arg(base)
                       .arg(red)
                       .arg(efet));
    };
    rtc("000001", 1500, 0, 0);
    {
        cte::TCTe& c = Preencher();
        const dfe::TIBSCBS& g = c.imp().IBSCBS();
        EXPECT_EQ(g.CST, dfe::TCSTIBSCBS::cst000);
        EXPECT_EQ(g.cClassTrib, "000001");
        EXPECT_EQ(g.gIBSCBS.vBC, V("1500"));
        // The IBS total equals the state part, 1.5, as no municipal amount is stored.
        EXPECT_EQ(g.gIBSCBS.vIBS, V("1,5"));
        EXPECT_EQ(g.gIBSCBS.gCBS.gDif.vDif, V("1,35"));
        EXPECT_EQ(c.total().IBSCBSTot().gCBS.vCBS, V("13,5"));
        EXPECT_EQ(c.total().IBSCBSTot().gCBS.vDif, V("1,35"));
        EXPECT_EQ(c.imp().vTotDFe, 1500) << "2026: the service value alone";
    }
    Atualizar("DT_HORA_EMISSAO = '2027-01-01 00:00:00'");
    // One day later the same row gives 1500 + 1.5 + 13.5 = 1515.
    EXPECT_DOUBLE_EQ(Preencher().imp().vTotDFe, 1515) << "2027: with IBS and CBS";
    rtc("000001", 0, 0, 0);
    EXPECT_EQ(Erro<ERecusa>([&] { Preencher(); }),
              "A biblioteca fiscal nao gera o grupo IBS/CBS com base zero; emissao bloqueada.");
    // The first three digits of the class give the CST. Class 410001 passes with the zero base
    // that was refused for 000001 just above.
    rtc("410001", 0, 0, 0);
    EXPECT_EQ(Preencher().imp().IBSCBS().CST, dfe::TCSTIBSCBS::cst410) << "410 passes";
    rtc("200052", 1500, 0, 0);
    EXPECT_EQ(Erro<ERecusa>([&] { Preencher(); }),
              "A biblioteca de XML nao consegue gerar gRed com percentual e aliquota efetiva "
              "zerados.");
    // With a reduction of 60 the state rate of 0.1 becomes 0.04. Neither value is zero now, so the
    // guard that stopped the step above lets the group through.
    rtc("200052", 1500, 60, 0.04);
    EXPECT_EQ(Preencher().imp().IBSCBS().gIBSCBS.gCBS.gRed.pRedAliq, V("60"));
}

TEST(RegrasEmissaoCTeTest, TotalModelAndTimes) {
    using platform::base::DateTimeToTDateTime;
    // The time is 23:00 so that the date has a fraction: the last hour of 2026 must still count as
    // 2026.
    const auto dia = [](int a, int m, int d) {
        return DateTimeToTDateTime(QDate(a, m, d), QTime(23, 0));
    };
    EXPECT_EQ(CalcularTotalDocumentoCTe(dia(2026, 12, 31), V("100"), V("1"), V("2"), V("3")),
              V("100"));
    // From 2027 the three taxes are added with their four decimals kept: 100 + 0.1234 + 2 + 3 =
    // 105.1234.
    EXPECT_EQ(CalcularTotalDocumentoCTe(dia(2027, 1, 1), V("100"), V("0,1234"), V("2"), V("3")),
              V("105,1234"));
    // Each triple breaks one condition: a zero date, a negative service value, and an added amount
    // below zero by one cent.
    for (const auto& [d, p, u] :
         {std::tuple{0.0, "100", "0"}, std::tuple{dia(2027, 1, 1), "-1", "0"},
          std::tuple{dia(2027, 1, 1), "100", "-0,01"}})
        EXPECT_EQ(Erro([&] { CalcularTotalDocumentoCTe(d, V(p), V(u), V("0"), V("0")); }),
                  "Data ou valores do total do CT-e invalidos.");
    EXPECT_EQ(ModeloCTeDoCadastro(0), cte::TModeloCTe::moCTe);
    EXPECT_EQ(ModeloCTeDoCadastro(1), cte::TModeloCTe::moCTeOS);
    EXPECT_EQ(Erro([] { ModeloCTeDoCadastro(2); }), "Modelo de CT-e inválido no cadastro: 2.");
    // Blanks around the time are accepted, and the last minute of the day gives 1439/1440. The
    // second argument is the field name that the error message quotes.
    EXPECT_DOUBLE_EQ(HoraEntregaCTe(" 23:59 ", "H"), (23 * 60 + 59) / 1440.0);
    // Refused in turn: hour 24, a one-digit hour, minute 60, an empty text, four parts, and a
    // point as separator. A non-empty text from Erro means the call raised.
    for (const char* t : {"24:00", "7:00", "12:60", "", "12:00:00:00", "12.00"})
        EXPECT_FALSE(Erro([&] { HoraEntregaCTe(QString::fromLatin1(t), "H"); }).isEmpty()) << t;
    EXPECT_EQ(TextoStatusCTe(cte::TStatusFxCTe::stCTeRecepcao), "Enviando dados do CTe...");
    EXPECT_TRUE(TextoStatusCTe(cte::TStatusFxCTe::stCTeIdle).isEmpty());
}

// The filled CT-e, signed with the issuer's certificate, passes the official 4.00 schema and
// its signature verifies.
TEST_F(PreenchimentoCTeTest, AFilledCTeSignsAndValidatesAgainstTheSchema) {
    ConfigurarAssinatura(cte::TModeloCTe::moCTe);
    banco.Exec("insert into TB_CTE_OBS_CONTRIBUINTE values (1, 1, 'PEDIDO', '4512')");
    banco.Exec("insert into TB_CTE_SEGURADORA values (1, 1, 1, 'SEGURADORA', '123', '456', 10)");
    // Switches on optional groups so the schema sees them too: the recipient as taker, a reduced
    // ICMS base, and a delivery date and time.
    Atualizar(
        "ID_TOMADOR_TIPO = 3, ID_SITUACAO_TRIBUTARIA = 20, VL_PERC_REDUCAO_BC = 10, "
        "ID_ENTREGA_TIPO_DATA = 1, ENTREGA_DATA_INICIO = '2027-01-05', "
        "ID_ENTREGA_TIPO_HORA = 2, ENTREGA_HORA_INICIO = '18:00'");
    cte::Conhecimento& doc = CriarAssinado();
    EXPECT_NE(doc.CTe().ide().cCT, 0) << "the key's numeric code was drawn";
    // Validar reports failure by raising. The text after << is evaluated only when the check
    // fails, so it is read after Validar has filled it.
    EXPECT_NO_THROW(doc.Validar()) << doc.ErroValidacaoCompleto.toStdString();
    EXPECT_TRUE(doc.VerificarAssinatura()) << doc.ErroValidacao.toStdString();
    // The access key alone is 44 digits, so NumID must come without a prefix.
    EXPECT_EQ(doc.NumID().size(), 44);
}

// A stored CT-e OS (model code 1: passengers, the taker named apart, the road
// registrations) fills, signs and passes the 4.00 CT-e OS schema.
TEST_F(PreenchimentoCTeTest, AStoredCTeOSSignsAndValidatesAgainstItsSchema) {
    ConfigurarAssinatura(cte::TModeloCTe::moCTeOS);
    // SetUp lays down a carried note and a cargo weight. This CT-e carries people, so both are
    // removed before the fill.
    banco.Exec("delete from TB_CTE_NFE");
    banco.Exec("delete from TB_CTE_CARGA_QUANTIDADES");
    Atualizar(
        "ID_MODELO = 1, ID_TIPO_SERVICO = 6, ID_TOMADOR_TIPO = 4, ID_TOMADOR_OUTROS = 10, "
        "ID_CFOP = 5357, OS_SERV_DESCRICAO = 'TRANSPORTE DE FUNCIONARIOS', "
        "OS_SERV_QUANTIDADE = 42, OS_TAF = '123456789012', OS_NROREGESTADUAL = '1234567890'");
    cte::Conhecimento& doc = CriarAssinado();
    // The stored model code 1 becomes the fiscal model 67, as the default row becomes 57.
    EXPECT_EQ(doc.CTe().ide().modelo, 67);
    // The search text leaves the tag open because attributes may follow the element name.
    EXPECT_TRUE(doc.XMLAssinado().contains("<CTeOS")) << doc.XMLAssinado().left(200).toStdString();
    EXPECT_NO_THROW(doc.Validar()) << doc.ErroValidacaoCompleto.toStdString();
    EXPECT_TRUE(doc.VerificarAssinatura()) << doc.ErroValidacao.toStdString();
}

}  // namespace
}  // namespace transport
