/*
 * Checks that XML of the national layout, whether a whole NFS-e or a bare DPS, ends up in the
 * right fields of a TNFSe. One fixture feeds hand-written fragments to a fresh reader and compares
 * single fields, derived amounts and failure messages. The other fills a document, lets the
 * national writer produce the text, and reads that text back through a second provider. Both
 * depend on a small in-memory municipality table for names and states, and on the configured line
 * break, which writer and reader must share for the descriptions to match.
 */
#include "nfse/library/national/core/nfser_padrao_nacional.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"

namespace nfse::library::teste {
namespace {

// The national provider of the tests with its environment codes ("1" production).
class ProvedorLeitura : public ProvedorLeituraNacionalTeste {
public:
    // "2" is a valid "no", so it sets ok as "1" does; any other text also answers snNao but clears
    // ok.
    TnfseSimNao StrToSimNao(bool& ok, const QString& s) override {
        ok = s == "1" || s == "2";
        return s == "1" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    }
};

// Holds the provider and municipality table that the readings of one test share. GoogleTest builds
// a new fixture for each test, so settings changed in one, such as the link templates, do not
// reach another.
struct LeitorNacional : ::testing::Test {
    LeitorNacional() {
        // Two characters, a backslash and an n, not a line feed: the national layout's break as it
        // stands in the description text.
        provedor.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
        // Sections are municipality codes. Just these two are known, so any other code serves as
        // the unknown case.
        municipios.SetStrings(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP", "[4106902]",
                                          "Nome=Curitiba", "UF=PR"});
    }
    // Reads the text into the document, through a new reader.
    void Ler(const QString& xml, TNFSe& alvo) {
        // A fatal assertion leaves only this helper, so the calling test goes on and its later
        // checks may fail on an unfilled document.
        ASSERT_TRUE(NovoLeitor(provedor, alvo, xml, &municipios)->LerXml());
    }
    // Reads into a throwaway document and returns the message of the EFxException that ended the
    // reading, so that failures can be compared as plain text.
    QString Erro(const QString& xml) {
        TNFSe alvo;
        return MensagemDaFalha<dfe::EFxException>([&] { Ler(xml, alvo); });
    }
    ProvedorLeitura provedor;
    // Passed to the readers by address, so it has to outlive each of them.
    platform::base::TMemIniFile municipios;
};

// Differs from the emit block of Nfse in CNPJ, registration, name and phone, so a check can tell
// which of the two reached Prestador.
const char* const kPrest =
    "<prest><CNPJ>12345678000195</CNPJ><IM>999</IM><xNome>Do DPS</xNome>"
    "<fone>1100000000</fone><regTrib><opSimpNac>1</opSimpNac><regEspTrib>0</regEspTrib>"
    "</regTrib></prest>";

// An NFS-e of the national layout around the DPS infDPS children given.
QString Nfse(const QString& valores, const QString& dps, const QString& extra = QString()) {
    // The pieces are joined as they are, without escaping, so callers must pass well-formed
    // fragments. valores lands between emit and the DPS, dps inside infDPS, and extra after the
    // DPS. The note number 42, the issuer and the processing time are fixed, and the expectations
    // of several tests rest on them.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
               "<infNFSe Id=\"NFS35503082212345678000195000000000000126010000000001\">"
               "<xLocEmi>São Paulo</xLocEmi><xLocPrestacao>São Paulo</xLocPrestacao>"
               "<nNFSe>42</nNFSe><cLocIncid>3550308</cLocIncid><xLocIncid>São Paulo</xLocIncid>"
               "<xTribNac>Programação</xTribNac><verAplic>SefinNac_1.0</verAplic>"
               "<ambGer>2</ambGer><tpEmis>1</tpEmis><procEmi>1</procEmi><cStat>100</cStat>"
               "<dhProc>2025-03-10T14:05:07-03:00</dhProc><nDFSe>7</nDFSe>"
               "<emit><CNPJ>11222333000181</CNPJ><IM>123</IM><xNome>Emitente SA</xNome>"
               "<enderNac><xLgr>Rua E</xLgr><nro>1</nro><xBairro>Centro</xBairro>"
               "<cMun>3550308</cMun><UF>SP</UF><CEP>01001000</CEP></enderNac>"
               "<fone>1133334444</fone><email>e@e.com</email></emit>") +
           valores +
           QStringLiteral(
               "<DPS versao=\"1.01\"><infDPS "
               "Id=\"DPS355030821234567800019500001000000000000042\">") +
           dps + QStringLiteral("</infDPS></DPS>") + extra + QStringLiteral("</infNFSe></NFSe>");
}

// The numbers are chosen so that the split shows: of 15.00 retained in total, the 10.00 of ISS
// leaves 5.00 of federal retentions when the ISS is retained, and the full 15.00 when it is not.
const QString kValoresNfse = QStringLiteral(
    "<valores><vBC>100.00</vBC><pAliqAplic>5.00</pAliqAplic><vISSQN>10.00</vISSQN>"
    "<vTotalRet>15.00</vTotalRet><vLiq>75.00</vLiq></valores>");

// Follows one complete note through the reader: header, issuer, totals and embedded DPS. Values
// that exist in both note and DPS are made different, so that precedence is visible.
TEST_F(LeitorNacional, AnNfseFillsIdentificationIssuerValuesAndTheEmbeddedDps) {
    TNFSe n;
    Ler(Nfse(kValoresNfse,
             QStringLiteral("<tpAmb>2</tpAmb><dhEmi>2025-03-10T10:00:00-03:00</dhEmi>"
                            "<serie>1</serie><nDPS>42</nDPS><dCompet>2025-03-10</dCompet>"
                            "<tpEmit>1</tpEmit><cLocEmi>3550308</cLocEmi>") +
                 kPrest +
                 "<serv><locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest>"
                 "<cServ><cTribNac>010101</cTribNac><xDescServ>Linha 1\\nLinha 2</xDescServ>"
                 "</cServ></serv><valores><vServPrest><vServ>100.00</vServ></vServPrest>"
                 "<trib><tribMun><tribISSQN>1</tribISSQN><tpRetISSQN>1</tpRetISSQN></tribMun>"
                 "</trib></valores>"),
        n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    // The "NFS" prefix of the Id attribute is dropped, and the same number serves as the
    // verification code.
    EXPECT_EQ(n.infNFSe.ID, "35503082212345678000195000000000000126010000000001");
    EXPECT_EQ(n.CodigoVerificacao, n.infNFSe.ID);
    EXPECT_EQ(n.Numero, "42");
    EXPECT_EQ(n.infNFSe.cStat, 100);
    EXPECT_EQ(n.infNFSe.nDFSe, "7");
    // cLocIncid feeds both this field and the one in the IBS/CBS group checked below.
    EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
    // The text gives the places of incidence and issue by name without a state beside them, so the
    // reader has to work the state out.
    EXPECT_EQ(n.infNFSe.UFLocIncid, "SP");
    EXPECT_EQ(n.infNFSe.UFLocEmi, "SP");
    EXPECT_EQ(n.infNFSe.IBSCBS.cLocalidadeIncid, 3550308);
    // the offset is not applied
    EXPECT_EQ(platform::base::TDateTimeToDateTime(n.infNFSe.dhProc),
              QDateTime(QDate(2025, 3, 10), QTime(14, 5, 7)));
    // The emission date of the note is the moment of processing, 14:05:07, and not the 10:00 of
    // the DPS's dhEmi.
    EXPECT_EQ(n.DataEmissao, n.infNFSe.dhProc);
    // emit wins over the DPS's prest, which fills what emit left empty
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
    EXPECT_EQ(n.Prestador.RazaoSocial, "Emitente SA");
    EXPECT_EQ(n.Prestador.Contato.Telefone, "1133334444");
    // The issuer's address carries only cMun 3550308; the city name comes from the municipality
    // table.
    EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "São Paulo");
    EXPECT_EQ(n.infNFSe.emit_.Endereco.UF, "SP");
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnNaoOptante);
    // Follows tpAmb 2 of the DPS through the provider's StrToSimNao, where "2" means no.
    EXPECT_EQ(n.Producao, TnfseSimNao::snNao);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "42");
    // Here the "DPS" prefix of the Id is dropped, as "NFS" is for the note.
    EXPECT_EQ(n.InfID.ID, "355030821234567800019500001000000000000042");
    // the authority's description wins over the table; the national line break
    EXPECT_EQ(n.Servico.xItemListaServico, "Programação");
    EXPECT_EQ(n.Servico.Discriminacao, "Linha 1\r\nLinha 2");
    EXPECT_EQ(n.Servico.MunicipioPrestacaoServico, "São Paulo/SP");
    EXPECT_EQ(n.Servico.Valores.BaseCalculo, Currency::FromInt(100));
    EXPECT_EQ(n.Servico.Valores.ValorLiquidoNfse, Currency::FromInt(75));
    // Equal to the service amount because this DPS gives no discounts; the retentions lower the
    // net value but not this total.
    EXPECT_EQ(n.Servico.Valores.ValorTotalNotaFiscal, Currency::FromInt(100));
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
}

// vTotalRet covers ISS and federal taxes together, so the reader must subtract the retained ISS:
// 15 - 10 = 5 for codes 2 and 3, and 15 - 0 = 15 for code 1 or no code.
TEST_F(LeitorNacional, TheRetainedIssComesOffTheFederalRetentions) {
    struct Caso {
        const char* tpRetISSQN;
        int issRetido;
        int federais;
    };
    for (const Caso& c : {Caso{"2", 10, 5}, Caso{"3", 10, 5}, Caso{"1", 0, 15}, Caso{"", 0, 15}}) {
        TNFSe n;
        // An empty string here leaves the element out altogether, which is a different case from
        // sending it empty.
        const QString trib = *c.tpRetISSQN
                                 ? QStringLiteral("<tpRetISSQN>%1</tpRetISSQN>").arg(c.tpRetISSQN)
                                 : QString();
        Ler(Nfse(kValoresNfse, QStringLiteral("<valores><vServPrest><vServ>100.00</vServ>"
                                              "</vServPrest><trib><tribMun><tribISSQN>1"
                                              "</tribISSQN>%1</tribMun></trib></valores>")
                                   .arg(trib)),
            n);
        SCOPED_TRACE(c.tpRetISSQN);
        EXPECT_EQ(n.Servico.Valores.ValorIssRetido, Currency::FromInt(c.issRetido));
        EXPECT_EQ(n.Servico.Valores.RetencoesFederais, Currency::FromInt(c.federais));
        // The flag and the amount must agree: stRetencao goes with 10, stNormal with 0.
        EXPECT_EQ(n.Servico.Valores.IssRetido, c.issRetido ? TnfseSituacaoTributaria::stRetencao
                                                           : TnfseSituacaoTributaria::stNormal);
    }
}

// With neither vTotalRet nor vLiq in the note, the reader adds up the retentions itself. INSS and
// IR always count; which of PIS, COFINS and CSLL join them depends on tpRetPisCofins.
TEST_F(LeitorNacional, FederalRetentionsAndNetValueAreDerivedWhenTheNoteHasNone) {
    struct Caso {
        const char* tpRetPisCofins;
        double retidos;  // INSS 1 + IR 2 + what the code retains of PIS 3, COFINS 4, CSLL 5
    };
    // Each sum starts from 1 + 2 = 3. Code 4 adds PIS and COFINS, 3 + 3 + 4 = 10; code 7 adds
    // COFINS and CSLL, 3 + 4 + 5 = 12; code 9 adds PIS and CSLL, 3 + 3 + 5 = 11. Codes 1, 2, 3 and
    // the empty one add all three and reach 15.
    const Caso casos[] = {{"0", 3}, {"1", 15}, {"2", 15}, {"3", 15}, {"4", 10}, {"5", 6},
                          {"6", 7}, {"7", 12}, {"8", 8},  {"9", 11}, {"", 15}};
    for (const Caso& c : casos) {
        TNFSe n;
        // The note's group holds just vBC; adding vTotalRet or vLiq here would bypass the
        // derivation under test.
        Ler(Nfse(QStringLiteral("<valores><vBC>100.00</vBC></valores>"),
                 QStringLiteral("<valores><vServPrest><vServ>100.00</vServ></vServPrest>"
                                "<vDescCondIncond><vDescIncond>1.00</vDescIncond><vDescCond>"
                                "2.00</vDescCond></vDescCondIncond><trib><tribFed><piscofins>"
                                "<CST>01</CST><vPis>3.00</vPis><vCofins>4.00</vCofins>"
                                "<tpRetPisCofins>%1</tpRetPisCofins></piscofins><vRetCP>1.00"
                                "</vRetCP><vRetIRRF>2.00</vRetIRRF><vRetCSLL>5.00</vRetCSLL>"
                                "</tribFed></trib></valores>")
                     .arg(c.tpRetPisCofins)),
            n);
        SCOPED_TRACE(c.tpRetPisCofins);
        const auto& V = n.Servico.Valores;
        EXPECT_DOUBLE_EQ(V.RetencoesFederais.ToDouble(), c.retidos);
        // Net value is service less retentions and both discounts: for code 5 that is 100 - 6 - 1
        // - 2 = 91.
        EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse.ToDouble(), 100 - c.retidos - 1 - 2);
        // The total of the note takes off the discounts only, 100 - 1 - 2 = 97, so it is the same
        // for every code.
        EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal.ToDouble(), 97);
    }
}

TEST_F(LeitorNacional, SubstitutionCancellationAndIdentifiers) {
    const QString chave50 = QStringLiteral("35503082212345678000195000000000000126010000000001");
    // The shortened key shows what happens when fewer characters are left than the number needs.
    for (const QString& chave : {chave50, chave50.left(30)}) {
        TNFSe n;
        Ler(Nfse(QString(), QStringLiteral("<subst><chSubstda>%1</chSubstda><cMotivo>01</cMotivo>"
                                           "<xMotivo>Erro</xMotivo></subst>")
                                .arg(chave)),
            n);
        // The substituted number is the 13 characters from position 23 of the key, leading zeros
        // included: "0000000000001" for the full key. From the 30-character key mid returns the 7
        // characters that remain.
        EXPECT_EQ(n.NfseSubstituida, chave.mid(23, 13));
        // The notice is added behind a line break even when the field was empty before.
        EXPECT_EQ(n.OutrasInformacoes, "\r\nChave da NFSe Substituida: " + chave);
    }

    // A wrapped answer: the note sits one level deeper, inside CompNfse, with the event beside it,
    // and its identifier is in a lower-case "id".
    const QString cancelada = QStringLiteral(
        "<NFSe><CompNfse><NFSe><infNFSe id=\"NFS123\"><nNFSe>9</nNFSe></infNFSe></NFSe>"
        "</CompNfse><Evento><e101101><xDesc>Cancelamento</xDesc></e101101></Evento></NFSe>");
    TNFSe c;
    Ler(cancelada, c);
    EXPECT_EQ(c.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(c.Numero, "9");
    EXPECT_EQ(c.infNFSe.ID, "123");
    TNFSe sem;
    // Works on a copy because replace edits the string in place. The same envelope with another
    // event code must not cancel the note, so the presence of an Evento alone is not enough.
    Ler(QString(cancelada).replace("e101101", "e101103"), sem);
    EXPECT_EQ(sem.SituacaoNfse, TStatusNFSe::snNormal);

    // The two cases belong together: a rule that merely kept the trailing digits would satisfy the
    // first and return "2" for the second, where nothing is expected.
    EXPECT_EQ(TNFSeR_PadraoNacional::ExtrairIdentificador(" NFS1a23 "), "23");
    EXPECT_EQ(TNFSeR_PadraoNacional::ExtrairIdentificador("N1F2"), "");
}

// A DPS in ISO-8859-1 or ISO-8859-15, decoded by the list by its declaration and handed to the
// reader under that declaration, reads its accents back as written.
TEST_F(LeitorNacional, ALatinDpsReadsItsAccentsBack) {
    const QString nome = QString::fromUtf8("JOSÉ DA CONCEIÇÃO SERVIÇOS");
    // The name's letters have the same bytes in both encodings, so toLatin1 serves for both. The
    // bytes A4 and BC tell them apart: in ISO-8859-15 they are the euro sign and the OE ligature,
    // in ISO-8859-1 two other characters.
    struct Caso {
        const char* codificacao;
        QByteArray bytes;
        QString esperado;
    } casos[] = {
        {"ISO-8859-1", nome.toLatin1(), nome},
        {"ISO-8859-15", nome.toLatin1() + " \xA4\xBC", nome + QString::fromUtf8(" €Œ")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codificacao);
        // Built as bytes and not as a QString, so that the content really is in the encoding the
        // declaration names.
        const QByteArray dps =
            QByteArray("<?xml version=\"1.0\" encoding=\"") + k.codificacao +
            "\"?><DPS versao=\"1.01\"><infDPS Id=\"DPS123\"><nDPS>5</nDPS><prest><CNPJ>"
            "12345678000195</CNPJ><xNome>" +
            k.bytes + "</xNome></prest></infDPS></DPS>";
        const QString texto = TNotasFiscais::DecodificarXml(dps);
        TNFSe n;
        Ler(texto, n);
        EXPECT_EQ(n.Prestador.RazaoSocial, k.esperado);
    }
}

// The kind of document must be recognised by its structure: the word NFSe inside a description
// does not turn a DPS into a note.
TEST_F(LeitorNacional, ADpsMentioningNfseInItsDescriptionIsReadAsADps) {
    TNFSe n;
    Ler(QStringLiteral(
            "<DPS versao=\"1.01\"><infDPS Id=\"DPS123\"><nDPS>5</nDPS><serv><cServ>"
            "<cTribNac>010101</cTribNac><xDescServ>Ref NFSe 123 &lt;b&gt;</xDescServ></cServ>"
            "<explRod><rodagem>2</rodagem></explRod></serv><valores><trib><totTrib>"
            "<pTotTribSN>1.00</pTotTribSN></totTrib></trib></valores></infDPS></DPS>"),
        n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "5");
    // The entities are resolved in the value, so the model holds the plain characters.
    EXPECT_EQ(n.Servico.Discriminacao, "Ref NFSe 123 <b>");
    EXPECT_EQ(n.Servico.ExplRod.rodagem, Trodagem::trDupla);
    // totTrib is present without indTotTrib, so the reader's default of "1" applies.
    EXPECT_EQ(n.Servico.Valores.totTrib.indTotTrib, TindTotTrib::indSim);
    // An absent reason is accepted as meNenhum, while a value that is present but unknown, such as
    // 9, ends the reading.
    EXPECT_EQ(n.cMotivoEmisTI, TcMotivoEmisTI::meNenhum);
    // No deduction or adjustment group in the text, and so no fallback to a calculated amount
    // either.
    EXPECT_EQ(n.Servico.Valores.ValorDeducoes, Currency());
}

// Messages are compared in full, accents included, so rewording one in a conversion breaks this
// test. The enumerations here raise instead of falling back to a default.
TEST_F(LeitorNacional, FailuresEndTheReadingWithTheirMessages) {
    EXPECT_EQ(Erro(""), "Arquivo xml não carregado.");
    // Only a part of the text is checked, as the message comes from the XML parser.
    EXPECT_TRUE(Erro("<DPS><infDPS>").contains("Premature end of data"));
    EXPECT_EQ(Erro("<DPS><infDPS><cMotivoEmisTI>9</cMotivoEmisTI></infDPS></DPS>"),
              "Valor string inválido para TcMotivoEmisTI: 9");
    EXPECT_EQ(Erro("<DPS><infDPS><finNFSe>7</finNFSe></infDPS></DPS>"),
              "Valor string inválido para TfinNFSe: 7");
    // tpAjusteBC is missing here, not wrong: the conversion receives an empty text and the message
    // ends after the colon with nothing to show.
    EXPECT_EQ(Erro("<DPS><infDPS><valores><vAjusteBC><documentos><docAjusteBC><vTotDoc>1"
                   "</vTotDoc></docAjusteBC></documentos></vAjusteBC></valores></infDPS></DPS>"),
              "Valor string invalido para TtpAjusteBC: ");
    EXPECT_EQ(Erro("<DPS><infDPS><indDest>9</indDest></infDPS></DPS>"),
              "Valor string inválido para TindDest: 9");
    // The CST is directly under trib, the place this layout adds to the base's group.
    EXPECT_EQ(Erro("<DPS><infDPS><IBSCBS><valores><trib><CST>999</CST></trib></valores>"
                   "</IBSCBS></infDPS></DPS>"),
              "Valor string inválido para TCSTIBSCBS: 999");
    // a text with no element at all never reaches the reading
    EXPECT_NE(Erro("<?xml version=\"1.0\"?>"), "(nada)");
}

// Mixes foreign and unknown places, repeated documents and the units of a property, and then reads
// again into the same document to show what is replaced and what accumulates.
TEST_F(LeitorNacional, ServiceDocumentsPropertyAndLink) {
    // %1 is the country acronym, "BR" in the first reading and "ZZ" in the second. Municipality
    // code 1 is absent from the table on purpose.
    const QString dps = QStringLiteral(
        "<serv><locPrest><cLocPrestacao>1</cLocPrestacao><cPaisPrestacao>%1</cPaisPrestacao>"
        "</locPrest><obra><cObra>OB</cObra><end><CEP>1</CEP><endExt><cEndPost>10001</cEndPost>"
        "<xCidade>New York</xCidade><xEstProvReg>NY</xEstProvReg></endExt><xLgr>5th</xLgr>"
        "</end></obra></serv><valores><vDedRed><documentos>"
        "<docDedRed><nDoc>A</nDoc><tpDedRed>1</tpDedRed><vDeducaoReducao>1.00</vDeducaoReducao>"
        "<fornec><CPF>11111111111</CPF><xNome>Um</xNome></fornec></docDedRed>"
        "<docDedRed><nDoc>B</nDoc><fornec><NIF>X9</NIF><xNome>Dois</xNome></fornec></docDedRed>"
        "</documentos></vDedRed></valores><IBSCBS><imovel><inscImobFisc>77</inscImobFisc>"
        "<gUnidImob><inscImobFisc>88</inscImobFisc><gAjusteBCLocImoveis><tpAjusteBCLocImoveis>"
        "01</tpAjusteBCLocImoveis><vAjusteBCLocImoveis>3.00</vAjusteBCLocImoveis>"
        "</gAjusteBCLocImoveis></gUnidImob></imovel></IBSCBS>");
    TNFSe n;
    Ler(Nfse(QStringLiteral("<valores><xOutInf>Veja https://nfse.gov.br/x?a=1 agora</xOutInf>"
                            "</valores>"),
             dps.arg("BR")),
        n);
    EXPECT_EQ(n.Servico.CodigoPais, 1058);
    // Name and state are both empty for the unknown code, and the separator is added regardless.
    EXPECT_EQ(n.Servico.MunicipioPrestacaoServico, "/");
    // The address is cut out of the free text and ends at the blank before "agora".
    EXPECT_EQ(n.Link, "https://nfse.gov.br/x?a=1");
    const auto& d = n.Servico.Valores.DocDeducao;
    ASSERT_EQ(d.Count(), 2);
    // Joining number, CPF and name checks in one comparison that each supplier stayed with its own
    // document.
    EXPECT_EQ(d[0].nDoc + d[0].fornec.Identificacao.CpfCnpj + d[0].fornec.RazaoSocial,
              "A11111111111Um");
    // The second supplier is identified by NIF, which has a field of its own, apart from the CPF
    // or CNPJ.
    EXPECT_EQ(d[1].nDoc + d[1].fornec.Identificacao.Nif + d[1].fornec.RazaoSocial, "BX9Dois");
    EXPECT_EQ(d[0].vDeducaoReducao, Currency::FromInt(1));
    const auto& c = n.ConstrucaoCivil.Endereco;
    // The foreign postal code has replaced the CEP "1" that precedes it in the text.
    EXPECT_EQ(c.CEP + "|" + c.xMunicipio + "|" + c.UF + "|" + c.Endereco, "10001|New York|NY|5th");
    EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "São Paulo");  // the issuer's, untouched
    const auto& im = n.IBSCBS.imovel;
    EXPECT_EQ(im.inscImobFisc, "");  // the national form ignores the property's own
    ASSERT_EQ(im.gUnidImob.Count(), 1);
    EXPECT_EQ(im.gUnidImob[0].inscImobFisc, "88");
    EXPECT_EQ(im.gUnidImob[0].gAjusteBCLocImoveis[0].vAjusteBCLocImoveis, Currency::FromInt(3));

    // Built by hand because Ler is given its target through NovoLeitor; the document, the
    // municipality table and the text must all be set before LerXml.
    TNFSeR_PadraoNacional r(&provedor);  // a second reading into the same document appends
    r.NFSe = &n;
    r.IniParams = &municipios;
    r.SetArquivo(Nfse(QString(), dps.arg("ZZ")));
    r.LerXml();
    // Collections grow, 2 + 2 = 4, because the reader appends without clearing. Callers who want a
    // clean result must start from a new document.
    EXPECT_EQ(n.Servico.Valores.DocDeducao.Count(), 4);
    // Single values are replaced: the unknown acronym turns the earlier 1058 into 0.
    EXPECT_EQ(n.Servico.CodigoPais, 0);

    TNFSe semMunicipio;
    // With an empty DPS the only cMun in the text is the issuer's, so the replacement touches
    // nothing else.
    Ler(QString(Nfse(QString(), QString())).replace("<cMun>3550308</cMun>", "<cMun>9</cMun>"),
        semMunicipio);
    EXPECT_EQ(semMunicipio.infNFSe.emit_.Endereco.xMunicipio, "");
    // The state survives an unknown municipality because emit states it in its own UF element.
    EXPECT_EQ(semMunicipio.infNFSe.emit_.Endereco.UF, "SP");
}

// Pins the fallback of a code the reader tolerates, the precedence between two places for the CST,
// and the choice of link template by environment.
TEST_F(LeitorNacional, CodesDefaultsAndTheLinkTemplate) {
    struct Caso {
        const char* rodagem;
        Trodagem esperada;
    };
    // The empty and the unknown code both read as trSimples, without an error.
    for (const Caso& c : {Caso{"1", Trodagem::trSimples}, Caso{"2", Trodagem::trDupla},
                          Caso{"", Trodagem::trSimples}, Caso{"7", Trodagem::trSimples}}) {
        TNFSe n;
        Ler(QStringLiteral("<DPS><infDPS><serv><explRod><rodagem>%1</rodagem></explRod></serv>"
                           "<valores><trib><totTrib><indTotTrib>0</indTotTrib></totTrib></trib>"
                           "</valores></infDPS></DPS>")
                .arg(c.rodagem),
            n);
        EXPECT_EQ(n.Servico.ExplRod.rodagem, c.esperada) << c.rodagem;
        EXPECT_EQ(n.Servico.Valores.totTrib.indTotTrib, TindTotTrib::indNao);
    }

    // The two templates differ in their host, so the start of the link is enough to tell which one
    // was chosen. They apply here because the notes carry no address in their text.
    provedor.ConfigWebServices().Producao().LinkURL = QStringLiteral("https://p/%ChaveAcesso%");
    provedor.ConfigWebServices().Homologacao().LinkURL = QStringLiteral("https://h/%ChaveAcesso%");
    TNFSe n;
    // The CST is given twice, inside gIBSCBS and directly under trib, to show which one prevails.
    Ler(Nfse(QString(),
             QStringLiteral("<indDest>1</indDest><IBSCBS><valores><trib><gIBSCBS>"
                            "<CST>000</CST><cClassTrib>000001</cClassTrib></gIBSCBS>"
                            "<CST>200</CST><cClassTrib>200001</cClassTrib></trib>"
                            "</valores></IBSCBS>"),
             QStringLiteral("<emitRepres><indRepres>1</indRepres><CPF>12345678909</CPF>"
                            "</emitRepres>")),
        n);
    // The note says ambGer 2, yet the production template is used: the choice follows the
    // provider's setting, not the text.
    EXPECT_TRUE(n.Link.startsWith("https://p/")) << n.Link.toStdString();
    EXPECT_EQ(n.IBSCBS.indDest, StrToindDest("1"));
    // The direct CST and its classification replace the pair 000 and 000001 read from the inner
    // group.
    EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.CST, dfe::StrToCSTIBSCBS("200"));
    EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "200001");
    // indRepres "1" followed by the CPF, compared as one string.
    EXPECT_EQ(n.infNFSe.emitRepres.indRepres + n.infNFSe.emitRepres.CPF, "112345678909");
    // Changed on the shared provider after the first reading; the next reader picks it up.
    provedor.ConfigGeral().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    TNFSe h;
    Ler(Nfse(QString(), QString()), h);
    EXPECT_TRUE(h.Link.startsWith("https://h/")) << h.Link.toStdString();
}

// Reads a stored DPS, so the expected values below are tied to that file and must change with it.
TEST_F(LeitorNacional, TheTechnicalNoteFormOfTheWriterReadsBack) {
    QFile f(bo_caminhos::NFSE_NACIONAL_TESTDATA() + "/dps_nt009.1.02.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFSe n;
    Ler(QString::fromUtf8(f.readAll()), n);
    const auto& c = n.IBSCBS.condominios;
    EXPECT_EQ(platform::base::TDateTimeToDateTime(c.dVencOrig).date(), QDate(2026, 1, 15));
    ASSERT_EQ(c.gCobranca.Count(), 1);
    EXPECT_EQ(c.gCobranca[0].tpCobranca, "01");
    EXPECT_EQ(c.gCobranca[0].vCobranca, Currency::FromInt(500));
    ASSERT_EQ(c.gDesconto.Count(), 1);
    // The bar between the parts keeps a character that slipped from one field into the other from
    // going unnoticed.
    EXPECT_EQ(c.gDesconto[0].tpDesconto + "|" + c.gDesconto[0].xTpDesconto, "1|Pontualidade");
    EXPECT_EQ(c.gDesconto[0].vDesconto, Currency::FromInt(3));
    EXPECT_EQ(n.IBSCBS.cIndOp, "100301");
    EXPECT_EQ(n.IBSCBS.indFinal, TindFinal::ifSim);
    EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.CST, dfe::StrToCSTIBSCBS("000"));
    EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
}

// Two separate matters: which attribute supplies the identifier, and texts that must be refused
// before any field is read.
TEST_F(LeitorNacional, IdFallsBackToidAndADoctypeIsRefused) {
    TNFSe n;
    Ler(QStringLiteral("<NFSe><infNFSe Id=\"NFSx1\" id=\"NFS0042\"><nNFSe>1</nNFSe>"
                       "</infNFSe></NFSe>"),
        n);
    // Id is "NFSx1" and id is "NFS0042"; the result comes from the second and keeps its leading
    // zeros.
    EXPECT_EQ(n.infNFSe.ID, "0042");
    // Asserts that the reading fails, without fixing the message.
    EXPECT_NE(Erro("<!DOCTYPE DPS [<!ENTITY x \"y\">]><DPS><infDPS><nDPS>&x;</nDPS>"
                   "</infDPS></DPS>"),
              "(nada)");
    // A nesting past the parser's depth is refused naming the depth, not a size.
    const QString erro = Erro(QStringLiteral("<NFSe>") + QStringLiteral("<a>").repeated(10000) +
                              QStringLiteral("</a>").repeated(10000) + QStringLiteral("</NFSe>"));
    // Just the beginning is compared; what follows the line number is left open.
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8(
        "Documento XML recusado: os elementos aninhados passam da profundidade que a leitura "
        "admite (linha 1: ")))
        << erro.toStdString();
}

// The NFS-e of the published layout, signed as the authority signs it, reads whole.
TEST_F(LeitorNacional, ASignedNfseOfThePublishedLayoutValidatesAndReads) {
    // The amounts are consistent with the totals below: 5% of 100.00 is 5.00 of retained ISS, plus
    // 1.50 of IRRF makes vTotalRet 6.50, and 100.00 - 6.50 leaves vLiq 93.50. The order of the
    // elements matters too, since the text is validated against the schema.
    const QString dps = QStringLiteral(
        "<tpAmb>1</tpAmb><dhEmi>2026-01-15T10:00:00-03:00</dhEmi><verAplic>BO1</verAplic>"
        "<serie>1</serie><nDPS>42</nDPS><dCompet>2026-01-15</dCompet><tpEmit>1</tpEmit>"
        "<cLocEmi>3550308</cLocEmi><prest><CNPJ>12345678000195</CNPJ><xNome>Do DPS</xNome>"
        "<regTrib><opSimpNac>1</opSimpNac><regEspTrib>0</regEspTrib></regTrib></prest>"
        "<toma><CPF>12345678909</CPF><xNome>Tomador</xNome><end><endNac><cMun>4106902</cMun>"
        "<CEP>80010000</CEP></endNac><xLgr>Rua T</xLgr><nro>7</nro><xBairro>Batel</xBairro>"
        "</end></toma><serv><locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest><cServ>"
        "<cTribNac>010101</cTribNac><xDescServ>Servico</xDescServ></cServ></serv><valores>"
        "<vServPrest><vServ>100.00</vServ></vServPrest><trib><tribMun><tribISSQN>1</tribISSQN>"
        "<tpRetISSQN>2</tpRetISSQN><pAliq>5.00</pAliq></tribMun><tribFed><vRetIRRF>1.50"
        "</vRetIRRF></tribFed><totTrib><indTotTrib>0</indTotTrib></totTrib></trib></valores>");
    const QString nota = Nfse(QStringLiteral("<valores><vBC>100.00</vBC><pAliqAplic>5.00"
                                             "</pAliqAplic><vISSQN>5.00</vISSQN><vTotalRet>6.50"
                                             "</vTotalRet><vLiq>93.50</vLiq></valores>"),
                              dps);
    dfe::testing::FabricaCertificados fabrica;
    dfe::TDFeSSL ssl;
    teste::PrepararAssinante(ssl, fabrica.Gerar({}, "1234").pfx);
    // The signature covers infNFSe and sits in the NFSe element, so the reader meets a Signature
    // among the children and must pass over it.
    const QString assinada = ssl.Assinar(nota, QStringLiteral("NFSe"), QStringLiteral("infNFSe"));
    QString erro;
    // Validated before it is read, so that a sample that strays from the published layout fails
    // here and not as a puzzling difference in a field.
    ASSERT_TRUE(ssl.Validar(assinada, bo_caminhos::NFSE_SCHEMAS_DIR() + "/NFSe_v1.01.xsd", erro))
        << erro.toStdString() << "\n"
        << assinada.toStdString();

    TNFSe n;
    Ler(assinada, n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "42");
    EXPECT_EQ(n.infNFSe.cStat, 100);
    // tpAmb is 1 in the DPS while the note's ambGer is 2, so production is decided by the DPS.
    EXPECT_EQ(n.Producao, TnfseSimNao::snSim);
    EXPECT_EQ(n.Prestador.RazaoSocial, "Emitente SA");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
    // The recipient's address has only the code 4106902; the name is looked up.
    EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Curitiba");
    const auto& v = n.Servico.Valores;
    EXPECT_EQ(v.IssRetido, TnfseSituacaoTributaria::stRetencao);
    // The amount is the note's vISSQN, since the DPS marks the ISS as retained without stating how
    // much.
    EXPECT_EQ(v.ValorIssRetido, Currency::FromInt(5));
    // 6.50 in total less the 5.00 of ISS.
    EXPECT_EQ(v.RetencoesFederais, Currency::FromDoubleBankers(1.5));
    EXPECT_EQ(v.ValorLiquidoNfse, Currency::FromDoubleBankers(93.5));
    EXPECT_EQ(v.ValorIr, Currency::FromDoubleBankers(1.5));
    EXPECT_EQ(v.totTrib.indTotTrib, TindTotTrib::indNao);
    EXPECT_EQ(n.Link, "");  // no address in the text, no template in the test provider
}

// A DPS written by the national writer reads back into the values it was written from.
struct IdaEVolta : EscritorNacional {};

TEST_F(IdaEVolta, AWrittenDpsReadsBackIntoItsDocument) {
    // A reference to the fixture's document, which already holds values this test does not set,
    // such as series, competence and service amount. It stays alive for the comparisons after the
    // reading.
    TNFSe& o = nfse;
    provedor.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
    o.Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("12345678000195");
    o.Prestador.IdentificacaoPrestador.InscricaoMunicipal = QStringLiteral("555");
    o.Prestador.Contato.Email = QStringLiteral("p@p.com");
    o.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("11222333000181");
    o.Tomador.RazaoSocial = QStringLiteral("Tomador");
    teste::EnderecoNacional(o.Tomador.Endereco, "4106902", "80000000", "Rua T", "2", "Batel");
    o.Tomador.Contato.Telefone = QStringLiteral("4133334444");
    o.Intermediario.Identificacao.CpfCnpj = QStringLiteral("11111111111");
    o.Intermediario.RazaoSocial = QStringLiteral("Intermediario");
    // The semicolon is the break on the model's side: the writer turns it into the configured one,
    // and the reader returns a real line break. This field therefore does not come back literally
    // equal.
    o.Servico.Discriminacao = QStringLiteral("Linha 1;Linha 2");
    o.Servico.CodigoTributacaoMunicipio = QStringLiteral("001");
    o.Servico.CodigoNBS = QStringLiteral("123456789");
    o.ConstrucaoCivil.CodigoObra = QStringLiteral("OB1");
    auto& v = o.Servico.Valores;
    v.ValorRecebido = Currency::FromInt(90);
    v.DescontoCondicionado = Currency::FromInt(2);
    v.DescontoIncondicionado = Currency::FromInt(1);
    v.ValorDeducoes = Currency::FromInt(5);
    v.tribMun.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
    v.tribMun.pAliq = Currency::FromInt(5);
    v.tribFed.CST = TCST::cst01;
    v.tribFed.vBCPisCofins = Currency::FromInt(100);
    v.tribFed.pAliqPis = Currency::FromDoubleBankers(0.65);
    v.tribFed.pAliqCofins = Currency::FromInt(3);
    v.tribFed.vPis = Currency::FromDoubleBankers(0.65);
    v.tribFed.vCofins = Currency::FromInt(3);
    // PIS and COFINS retained, CSLL not; the reader must bring back this exact code, since it
    // decides which amounts count as retained.
    v.tribFed.tpRetPisCofins = TtpRetPisCofins::trpiscofinsRetidocsllNaoRetido;
    v.tribFed.vRetCP = Currency::FromInt(1);
    v.tribFed.vRetIRRF = Currency::FromDoubleBankers(1.5);
    v.tribFed.vRetCSLL = Currency::FromInt(1);
    v.totTrib.vTotTribFed = Currency::FromInt(7);
    v.totTrib.vTotTribMun = Currency::FromInt(2);
    const QString xml = Gerar();

    // A separate provider reads the text, with the writer's line break copied over; without it the
    // description would not be split into two lines.
    ProvedorLeitura leitura;
    leitura.ConfigGeral().QuebradeLinha = provedor.ConfigGeral().QuebradeLinha;
    // Needed for the recipient's city and state, which the reader looks up by code.
    platform::base::TMemIniFile municipios(
        QStringList{"[3550308]", "Nome=São Paulo", "UF=SP", "[4106902]", "Nome=Curitiba", "UF=PR"});
    TNFSe n;
    ASSERT_TRUE(NovoLeitor(leitura, n, xml, &municipios)->LerXml());

    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    // The writer's document keeps the "DPS" prefix and the reader drops it, so it is put back for
    // the comparison.
    EXPECT_EQ("DPS" + n.InfID.ID, o.InfID.ID);
    EXPECT_EQ(n.IdentificacaoRps.Serie, "1");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "42");
    EXPECT_EQ(n.Competencia, o.Competencia);
    // In a DPS the emission date belongs to the RPS, so the two documents hold it in different
    // fields.
    EXPECT_EQ(n.DataEmissaoRps, o.DataEmissao);
    EXPECT_EQ(n.verAplic, "BO1");
    EXPECT_EQ(n.tpEmit, TtpEmit::tePrestador);
    EXPECT_EQ(n.cLocEmi, "3550308");
    EXPECT_EQ(n.Producao, TnfseSimNao::snNao);  // written in homologation
    const auto& p = n.Prestador;
    EXPECT_EQ(p.IdentificacaoPrestador.CpfCnpj, "12345678000195");
    EXPECT_EQ(p.IdentificacaoPrestador.InscricaoMunicipal, "555");
    EXPECT_EQ(p.Contato.Email, "p@p.com");
    EXPECT_EQ(n.OptanteSN, o.OptanteSN);
    EXPECT_EQ(n.RegimeEspecialTributacao, o.RegimeEspecialTributacao);
    const auto& t = n.Tomador;
    EXPECT_EQ(t.IdentificacaoTomador.CpfCnpj, "11222333000181");
    EXPECT_EQ(t.RazaoSocial, "Tomador");
    EXPECT_EQ(t.Endereco.CodigoMunicipio, "4106902");
    // The address is written with the code 4106902; name and state show that the lookup worked.
    EXPECT_EQ(t.Endereco.xMunicipio, "Curitiba");
    EXPECT_EQ(t.Endereco.UF, "PR");
    EXPECT_EQ(t.Endereco.CEP, "80000000");
    EXPECT_EQ(t.Endereco.Endereco + t.Endereco.Numero + t.Endereco.Bairro, "Rua T2Batel");
    EXPECT_EQ(t.Contato.Telefone, "4133334444");
    EXPECT_EQ(n.Intermediario.Identificacao.CpfCnpj, "11111111111");
    EXPECT_EQ(n.Intermediario.RazaoSocial, "Intermediario");
    const auto& s = n.Servico;
    EXPECT_EQ(s.CodigoMunicipio, "3550308");
    EXPECT_EQ(s.ItemListaServico, o.Servico.ItemListaServico);
    EXPECT_EQ(s.CodigoTributacaoMunicipio, "001");
    EXPECT_EQ(s.CodigoNBS, "123456789");
    EXPECT_EQ(s.Discriminacao, "Linha 1\r\nLinha 2");
    EXPECT_EQ(n.ConstrucaoCivil.CodigoObra, "OB1");
    const auto& w = s.Valores;
    EXPECT_EQ(w.ValorServicos, v.ValorServicos);
    EXPECT_EQ(w.ValorRecebido, v.ValorRecebido);
    EXPECT_EQ(w.DescontoCondicionado, v.DescontoCondicionado);
    EXPECT_EQ(w.DescontoIncondicionado, v.DescontoIncondicionado);
    // The 5 returns as an amount. There is no note around this DPS, so no calculated deduction
    // could have stood in for it.
    EXPECT_EQ(w.ValorDeducoes, v.ValorDeducoes);
    EXPECT_EQ(w.tribMun.tpRetISSQN, TtpRetISSQN::trRetidoPeloTomador);
    // Never set in the source document: the reader derives it from tpRetISSQN.
    EXPECT_EQ(w.IssRetido, TnfseSituacaoTributaria::stRetencao);
    EXPECT_EQ(w.tribMun.pAliq, v.tribMun.pAliq);
    EXPECT_EQ(w.tribFed.CST, TCST::cst01);
    EXPECT_EQ(w.tribFed.vBCPisCofins, v.tribFed.vBCPisCofins);
    EXPECT_EQ(w.tribFed.pAliqPis, v.tribFed.pAliqPis);
    EXPECT_EQ(w.tribFed.pAliqCofins, v.tribFed.pAliqCofins);
    // The flat fields were not set in the source either; they are copies the reader makes of the
    // tribFed values.
    EXPECT_EQ(w.ValorPis, v.tribFed.vPis);
    EXPECT_EQ(w.ValorCofins, v.tribFed.vCofins);
    EXPECT_EQ(w.tribFed.tpRetPisCofins, v.tribFed.tpRetPisCofins);
    EXPECT_EQ(w.ValorInss, v.tribFed.vRetCP);
    EXPECT_EQ(w.ValorIr, v.tribFed.vRetIRRF);
    EXPECT_EQ(w.ValorCsll, v.tribFed.vRetCSLL);
    EXPECT_EQ(w.totTrib.vTotTribFed, v.totTrib.vTotTribFed);
    EXPECT_EQ(w.totTrib.vTotTribMun, v.totTrib.vTotTribMun);
}

// Covers the optional groups of the service, which the previous test leaves mostly empty.
TEST_F(IdaEVolta, TheServiceGroupsReadBack) {
    provedor.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
    TDadosServico& s = nfse.Servico;
    PreencherGruposServico(nfse);
    // Added to what PreencherGruposServico filled in, so that the list has two entries and
    // repetition is tested as well.
    s.infoCompl.gItemPed.New().xItemPed = QStringLiteral("2");
    const QString xml = Gerar();
    // An empty message means that the text was signed and fits the schema; reading an invalid one
    // would prove little.
    ASSERT_EQ(AssinarEValidar(xml).toStdString(), "");

    ProvedorLeitura leitura;
    leitura.ConfigGeral().QuebradeLinha = provedor.ConfigGeral().QuebradeLinha;
    TNFSe n;
    ASSERT_TRUE(NovoLeitor(leitura, n, xml)->LerXml());
    const TDadosServico& l = n.Servico;
    EXPECT_EQ(l.CodigoInterContr, "C1");
    EXPECT_EQ(l.comExt.tpMoeda, 220);
    EXPECT_EQ(l.comExt.mdPrestacao, TmdPrestacao::mpTransfronteirico);
    EXPECT_EQ(l.comExt.vServMoeda, Currency::FromInt(10));
    EXPECT_EQ(l.comExt.nDI, "DI1");
    EXPECT_EQ(l.comExt.mdic, 1);
    // Compared with the source document and not with a literal, so the helper may change its
    // choice without touching this line.
    EXPECT_EQ(l.comExt.vincPrest, s.comExt.vincPrest);
    EXPECT_EQ(l.comExt.movTempBens, s.comExt.movTempBens);
    const auto& o = n.ConstrucaoCivil;
    EXPECT_EQ(o.inscImobFisc, "77");
    // The foreign city and state come from the text itself, so no municipality table is passed to
    // this reader.
    EXPECT_EQ(o.Endereco.CEP + "|" + o.Endereco.xMunicipio + "|" + o.Endereco.UF,
              "10001|New York|NY");
    EXPECT_EQ(o.Endereco.Endereco + o.Endereco.Numero + o.Endereco.Bairro, "5th Av1Manhattan");
    EXPECT_EQ(l.Evento.xNome, "Feira");
    EXPECT_EQ(l.Evento.dtIni, s.Evento.dtIni);
    EXPECT_EQ(l.Evento.dtFim, s.Evento.dtFim);
    EXPECT_EQ(l.Evento.Endereco.CEP + l.Evento.Endereco.Endereco + l.Evento.Endereco.Numero +
                  l.Evento.Endereco.Bairro,
              "01001000Rua E9Luz");
    EXPECT_EQ(l.infoCompl.idDocTec + l.infoCompl.docRef + l.infoCompl.xPed, "DT1REFPED1");
    ASSERT_EQ(l.infoCompl.gItemPed.Count(), 2);
    // Index 1 is the entry added in this test, which also shows that the order is kept.
    EXPECT_EQ(l.infoCompl.gItemPed[1].xItemPed, "2");
    EXPECT_EQ(l.infoCompl.xInfComp, "Obs");
    // The complementary text is also copied to the general information, behind the line break the
    // reader always adds.
    EXPECT_EQ(n.OutrasInformacoes, "\r\nObs");
}

// Writes two deduction documents of different kinds, the first with a supplier and the second
// without, to show that they neither change places nor share data.
TEST_F(IdaEVolta, DeductionDocumentsReadBackInOrderWithTheirSuppliers) {
    auto& v = nfse.Servico.Valores;
    // This reference is used again after the second New() and after the reading, so the test
    // relies on items keeping their address while the collection grows.
    auto& a = v.DocDeducao.New();
    a.NFSeMun.cMunNFSeMun = QStringLiteral("3550308");
    a.NFSeMun.nNFSeMun = QStringLiteral("000000000000123");
    a.NFSeMun.cVerifNFSeMun = QStringLiteral("ABC");
    a.tpDedRed = TtpDedRed::drOutrasDeducoes;
    a.xDescOutDed = QStringLiteral("Outra");
    a.dtEmiDoc = platform::base::DateTimeToTDateTime(QDate(2026, 1, 10), QTime());
    a.vDedutivelRedutivel = Currency::FromInt(30);
    a.vDeducaoReducao = Currency::FromInt(20);
    a.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678000195");
    a.fornec.RazaoSocial = QStringLiteral("Fornecedor");
    teste::EnderecoNacional(a.fornec.Endereco, "3550308", "01001000", "Rua F", "1", "Se");
    auto& b = v.DocDeducao.New();
    // The second document is identified through NFNFS, the first through NFSeMun, so both branches
    // of the reader are taken.
    b.NFNFS.nNFS = QStringLiteral("1234567");
    b.NFNFS.modNFS = QStringLiteral("123456789012345");
    b.NFNFS.serieNFS = QStringLiteral("A");
    b.tpDedRed = TtpDedRed::drMateriais;
    b.dtEmiDoc = a.dtEmiDoc;
    b.vDedutivelRedutivel = Currency::FromInt(5);
    b.vDeducaoReducao = Currency::FromInt(4);
    const QString xml = Gerar();
    ASSERT_EQ(AssinarEValidar(xml).toStdString(), "");

    ProvedorLeitura leitura;
    platform::base::TMemIniFile municipios(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP"});
    TNFSe n;
    ASSERT_TRUE(NovoLeitor(leitura, n, xml, &municipios, false)->LerXml());
    const auto& d = n.Servico.Valores.DocDeducao;
    ASSERT_EQ(d.Count(), 2);
    // Joined without separators; the leading zeros of the number show that it is kept as text.
    EXPECT_EQ(d[0].NFSeMun.cMunNFSeMun + d[0].NFSeMun.nNFSeMun + d[0].NFSeMun.cVerifNFSeMun,
              "3550308000000000000123ABC");
    EXPECT_EQ(d[0].tpDedRed, TtpDedRed::drOutrasDeducoes);
    EXPECT_EQ(d[0].xDescOutDed, "Outra");
    EXPECT_EQ(d[0].dtEmiDoc, a.dtEmiDoc);
    EXPECT_EQ(d[0].vDedutivelRedutivel, Currency::FromInt(30));
    EXPECT_EQ(d[0].vDeducaoReducao, Currency::FromInt(20));
    const auto& f = d[0].fornec;
    EXPECT_EQ(f.Identificacao.CpfCnpj + "|" + f.RazaoSocial, "12345678000195|Fornecedor");
    EXPECT_EQ(f.Endereco.CodigoMunicipio + "|" + f.Endereco.CEP + "|" + f.Endereco.xMunicipio +
                  "|" + f.Endereco.UF + "|" + f.Endereco.Endereco + f.Endereco.Numero +
                  f.Endereco.Bairro,
              "3550308|01001000|São Paulo|SP|Rua F1Se");
    EXPECT_EQ(d[1].NFNFS.nNFS + d[1].NFNFS.modNFS + d[1].NFNFS.serieNFS, "1234567123456789012345A");
    EXPECT_EQ(d[1].tpDedRed, TtpDedRed::drMateriais);
    EXPECT_EQ(d[1].vDeducaoReducao, Currency::FromInt(4));
    // The second document was written without a supplier, and that of the first must not leak into
    // it.
    EXPECT_EQ(d[1].fornec.RazaoSocial, "");
}

// Covers the groups of the technical note, which are written only under that version setting:
// destination, movable goods, property units and adjustment documents.
TEST_F(IdaEVolta, TheTechnicalNoteGroupsReadBack) {
    // Selects the note's form for the writer. The reading provider below receives the same version
    // and environment.
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
    const TDateTime dia = platform::base::DateTimeToTDateTime(QDate(2026, 1, 12), QTime());
    TIBSCBSDPS& g = nfse.IBSCBS;
    g.cIndOp = QStringLiteral("100301");
    g.valores.trib.gIBSCBS.CST = dfe::TCSTIBSCBS::cst000;
    g.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    g.indDest = TindDest::idTomadorAdquirenteIguais;
    g.dest.CNPJCPF = QStringLiteral("11222333000181");
    g.dest.xNome = QStringLiteral("Destinatario");
    g.dest.ender.endNac.cMun = 3550308;
    g.dest.ender.endNac.CEP = QStringLiteral("01001000");
    g.dest.ender.xLgr = QStringLiteral("Rua D");
    g.dest.ender.nro = QStringLiteral("7");
    g.dest.ender.xBairro = QStringLiteral("Se");
    g.dest.fone = QStringLiteral("1133334444");
    g.dest.email = QStringLiteral("d@x.com");
    auto& b1 = g.bensMoveis.New();
    b1.cNCMBemMovel = QStringLiteral("87032100");
    b1.xNCMBemMovel = QStringLiteral("Carro");
    b1.qtdNCMBemMovel = 2;
    auto& b2 = g.bensMoveis.New();
    b2.cNCMBemMovel = QStringLiteral("87112000");
    b2.xNCMBemMovel = QStringLiteral("Moto");
    b2.qtdNCMBemMovel = 1;
    TDadosimovel& im = g.imovel;
    im.cMun = 3550308;
    im.gLocacao.pCopropriedade = Currency::FromInt(50);
    im.gLocacao.vTotOper = Currency::FromInt(1000);
    im.gLocacao.dVencOrig = dia;
    // The first unit has registrations and two adjustments, the second just an address, so a
    // mix-up between units would show in the comparison.
    auto& u1 = im.gUnidImob.New();
    u1.inscImobFisc = QStringLiteral("9");
    u1.cCIB = QStringLiteral("87654321");
    auto& a1 = u1.gAjusteBCLocImoveis.New();
    a1.tpAjusteBCLocImoveis = TtpAjusteBCLocImoveis::tabl01;
    a1.xTpAjusteBCLocImoveis = QStringLiteral("Primeiro");
    a1.vAjusteBCLocImoveis = Currency::FromInt(5);
    auto& a2 = u1.gAjusteBCLocImoveis.New();
    // A second adjustment with another type and a fractional amount checks both the order and the
    // decimals.
    a2.tpAjusteBCLocImoveis = TtpAjusteBCLocImoveis::tabl99;
    a2.xTpAjusteBCLocImoveis = QStringLiteral("Outro");
    a2.vAjusteBCLocImoveis = Currency::FromDoubleBankers(2.5);
    auto& u2 = im.gUnidImob.New();
    u2.ender.CEP = QStringLiteral("01002000");
    u2.ender.xLgr = QStringLiteral("Rua U");
    u2.ender.nro = QStringLiteral("2");
    auto& v = nfse.Servico.Valores;
    auto& d1 = v.docAjusteBC.New();
    d1.tpAjusteBC = TtpAjusteBC::tajbc5;
    d1.xTpAjusteBC = QStringLiteral("Ajuste");
    d1.vTotDoc = Currency::FromInt(40);
    d1.vAjusteAplic = Currency::FromInt(10);
    d1.dtEmiDoc = dia;
    // This document refers to a national electronic document by its key; the second uses
    // docFiscalOutro and leaves tpAjusteBC at its initial value. The reader raises an error on an
    // absent type, so the writer has to emit that initial value too.
    d1.dFeNacional.tipoChaveDFe = TtipoChaveDFe::tcNFe;
    d1.dFeNacional.ChaveDFe = QString(44, QLatin1Char('4'));
    auto& d2 = v.docAjusteBC.New();
    d2.vTotDoc = Currency::FromInt(2);
    d2.vAjusteAplic = Currency::FromInt(1);
    d2.dtCompDoc = dia;
    d2.docFiscalOutro.cMunDocFiscal = 3550308;
    d2.docFiscalOutro.nDocFiscal = QStringLiteral("NF9");
    d2.docFiscalOutro.xDocFiscal = QStringLiteral("Nota");
    d2.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678000195");
    d2.fornec.RazaoSocial = QStringLiteral("Fornecedor");
    // The note's form has no published schema of layout 1.01 to validate against.
    const QString xml = Gerar();
    // Takes the place of the schema check here: a field the writer objected to would appear among
    // the alerts.
    ASSERT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    ProvedorLeitura leitura;
    leitura.ConfigGeral().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    leitura.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
    platform::base::TMemIniFile municipios(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP"});
    TNFSe n;
    ASSERT_TRUE(NovoLeitor(leitura, n, xml, &municipios, false)->LerXml());

    const TIBSCBSDPS& l = n.IBSCBS;
    EXPECT_EQ(l.indDest, TindDest::idTomadorAdquirenteIguais);
    EXPECT_EQ(l.dest.CNPJCPF + "|" + l.dest.xNome, "11222333000181|Destinatario");
    EXPECT_EQ(l.dest.ender.endNac.cMun, 3550308);
    EXPECT_EQ(l.dest.ender.endNac.CEP, "01001000");
    EXPECT_EQ(l.dest.ender.xLgr + l.dest.ender.nro + l.dest.ender.xBairro, "Rua D7Se");
    // Neither value was set in the source; both come from the municipality table through code
    // 3550308.
    EXPECT_EQ(l.dest.ender.UF + "|" + l.dest.ender.DescricaoMunicipio, "SP|São Paulo");
    EXPECT_EQ(l.dest.fone + "|" + l.dest.email, "1133334444|d@x.com");
    ASSERT_EQ(l.bensMoveis.Count(), 2);
    // Compares each item with the one at the same position in the source, so the order matters as
    // well as the content.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l.bensMoveis[i].cNCMBemMovel, g.bensMoveis[i].cNCMBemMovel);
        EXPECT_EQ(l.bensMoveis[i].xNCMBemMovel, g.bensMoveis[i].xNCMBemMovel);
        EXPECT_EQ(l.bensMoveis[i].qtdNCMBemMovel, g.bensMoveis[i].qtdNCMBemMovel);
    }
    const TDadosimovel& li = l.imovel;
    EXPECT_EQ(li.cMun, 3550308);
    EXPECT_EQ(li.gLocacao.pCopropriedade, Currency::FromInt(50));
    EXPECT_EQ(li.gLocacao.vTotOper, Currency::FromInt(1000));
    EXPECT_EQ(li.gLocacao.dVencOrig, dia);
    ASSERT_EQ(li.gUnidImob.Count(), 2);
    EXPECT_EQ(li.gUnidImob[0].inscImobFisc + "|" + li.gUnidImob[0].cCIB, "9|87654321");
    ASSERT_EQ(li.gUnidImob[0].gAjusteBCLocImoveis.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        // u1 still points into the source document, so the expected values are the ones that were
        // written.
        const auto& e = u1.gAjusteBCLocImoveis[i];
        const auto& x = li.gUnidImob[0].gAjusteBCLocImoveis[i];
        EXPECT_EQ(x.tpAjusteBCLocImoveis, e.tpAjusteBCLocImoveis);
        EXPECT_EQ(x.xTpAjusteBCLocImoveis, e.xTpAjusteBCLocImoveis);
        EXPECT_EQ(x.vAjusteBCLocImoveis, e.vAjusteBCLocImoveis);
    }
    const auto& lu = li.gUnidImob[1].ender;
    EXPECT_EQ(lu.CEP + "|" + lu.xLgr + "|" + lu.nro, "01002000|Rua U|2");
    // The adjustments of the first unit must not be attached to the second.
    EXPECT_EQ(li.gUnidImob[1].gAjusteBCLocImoveis.Count(), 0);

    const auto& ld = n.Servico.Valores.docAjusteBC;
    ASSERT_EQ(ld.Count(), 2);
    EXPECT_EQ(ld[0].tpAjusteBC, TtpAjusteBC::tajbc5);
    EXPECT_EQ(ld[0].xTpAjusteBC, "Ajuste");
    EXPECT_EQ(ld[0].vTotDoc, Currency::FromInt(40));
    EXPECT_EQ(ld[0].vAjusteAplic, Currency::FromInt(10));
    EXPECT_EQ(ld[0].dtEmiDoc, dia);
    // The key's type is read back along with the key, as the 44 digits alone do not tell which
    // kind of document was meant.
    EXPECT_EQ(ld[0].dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFe);
    EXPECT_EQ(ld[0].dFeNacional.ChaveDFe, QString(44, QLatin1Char('4')));
    EXPECT_EQ(ld[1].dtCompDoc, dia);
    EXPECT_EQ(ld[1].docFiscalOutro.cMunDocFiscal, 3550308);
    EXPECT_EQ(ld[1].docFiscalOutro.nDocFiscal + ld[1].docFiscalOutro.xDocFiscal, "NF9Nota");
    // The supplier belongs to the second adjustment document and goes through the same party
    // reader as the deduction suppliers.
    EXPECT_EQ(ld[1].fornec.Identificacao.CpfCnpj, "12345678000195");
    EXPECT_EQ(ld[1].fornec.RazaoSocial, "Fornecedor");
}

}  // namespace
}  // namespace nfse::library::teste
