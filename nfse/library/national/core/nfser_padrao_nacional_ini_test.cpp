/*
 * Checks how the national provider's reader turns the INI form of an NFS-e or a DPS into a TNFSe.
 * The tests pass INI text, or the path of a file holding it, through one fixture that builds a
 * reader, runs LerIni and leaves the result in the caller's object. The expectations then cover
 * where each key lands, what an absent or unreadable value becomes, and which amounts are derived
 * for an NFS-e but not for a DPS. Provider settings such as the technical note version have to be
 * in place before the reading, since they decide whether some keys are read.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library::teste {
namespace {

using platform::base::TDateTimeToDate;
using platform::base::TDateTimeToTime;

// The national provider of the tests with the deduction codes it writes.
using ProvedorIni = ProvedorLeituraNacionalTeste;

// State common to the tests: a provider to configure and a small city table. GoogleTest builds a
// new fixture for each test, so a version or environment set in one does not reach the next.
struct FormaIniNacional : ::testing::Test {
    FormaIniNacional() {
        // One city is enough: the section name is the city code that the INI texts use, and its
        // Nome is what an issuer without xMunicipio is expected to receive.
        municipios.SetStrings(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP"});
    }
    // The result comes back through alvo and the optional tipo because ASSERT_TRUE needs a
    // function returning void. A failed assertion leaves only this function, and the calling test
    // carries on with whatever alvo holds.
    void Ler(const QString& ini, TNFSe& alvo, TtpXML* tipo = nullptr) {
        // The reader lives only for this call, so its tpXML has to be copied out before returning.
        // The city table is lent by address and belongs to the fixture, which outlives the reader.
        const auto r = NovoLeitor(provedor, alvo, ini, &municipios);
        ASSERT_TRUE(r->LerIni());
        if (tipo)
            *tipo = r->tpXML;
    }
    // The loader's and the conversions' refusals.
    QString Erro(const QString& ini, TNFSe& alvo) {
        // Gives the message of the refusal raised inside Ler. The target is the caller's own
        // object, so a test can still look at what was filled before the reading stopped.
        return MensagemDaFalha([&] { Ler(ini, alvo); });
    }
    ProvedorIni provedor;
    platform::base::TMemIniFile municipios;
};

// An NFS-e as the layout's INI form writes it.
const char* const kNfse =
    "[IdentificacaoNFSe]\nTipoXML=NFSE\nId=NFS35503082212345678000195000000000000126010000000001\n"
    "xLocEmi=São Paulo\nxLocPrestacao=São Paulo\nnNFSe=42\ncLocIncid=3550308\n"
    "xLocIncid=São Paulo\nxTribNac=Programação\nxTribMun=Prog\nxNBS=NBS\nverAplic=Sefin_1\n"
    "ambGer=2\nverCalcIBSCBS=1.0\nindRepres=1\nCNPJRepres=11111111000191\nCPFRepres=\n"
    "tpEmis=1\nprocEmi=1\ncStat=100\ndhProc=10/03/2026 14:05:07\nnDFSe=7\n"
    "[Emitente]\nCNPJ=11222333000181\nInscricaoMunicipal=123\nRazaoSocial=Emitente SA\n"
    "NomeFantasia=Emi\nLogradouro=Rua E\nNumero=1\nComplemento=C\nBairro=Centro\n"
    "CodigoMunicipio=3550308\nCEP=01001000\nUF=\nTelefone=1133334444\nEmail=e@x.com\n"
    "[ValoresNFSe]\nvCalcDR=1\nvCalcBM=2\nvBC=1.234,56\npAliqAplic=12,5\nvISSQN=12.5\n"
    "vTotalRet=3\nvLiq=900\ntpBM=2\nxOutInf=Linha 1\\nLinha 2\n"
    "[IdentificacaoRps]\nNumero=15\nSerie=900\nDataEmissaoRPS=09/03/2026 08:30:00\n"
    "Competencia=01/03/2026\ntpEmit=2\ncLocEmi=3550308\ncMotivoEmisTI=2\nchNFSeRej=REJ\n"
    "finNFSe=1\n"
    "[NFSeSubstituicao]\nchSubstda=CHSUB\ncMotivo=99\nxMotivo=Outro\n"
    "[Prestador]\nCNPJ=12345678000195\nInscricaoMunicipal=999\nRazaoSocial=Prest\n"
    "opSimpNac=3\nRegimeApuracaoSN=2\nRegime=2\n"
    "[Tomador]\nCNPJ=99888777000166\nRazaoSocial=Tom\nCodigoMunicipio=4106902\nCEP=80000000\n"
    "CodigoPais=1058\nxMunicipio=Curitiba\nUF=PR\nLogradouro=Rua T\nNumero=2\n"
    "Complemento=Ap\nBairro=Batel\nTelefone=41\nEmail=t@x.com\nNIF=NIFT\ncNaoNIF=1\n"
    "CAEPF=CAE\nInscricaoMunicipal=IMT\n"
    "[Intermediario]\nCNPJCPF=12345678909\nRazaoSocial=Inter\n"
    "[Servico]\nCodigoMunicipio=3550308\nCodigoPais=1058\nItemListaServico=010101\n"
    "CodigoTributacaoMunicipio=001\nDiscriminacao=Desenvolvimento\nCodigoNBS=115021000\n"
    "CodigoInterContr=IC\n"
    "[gItemPed01]\nxItemPed=A\n[gItemPed02]\nxItemPed=B\n[gItemPed03]\nxItemPed=C\n"
    "[Valores]\nValorServicos=1.234,56\nValorDeducoes=10\nDescontoIncondicionado=5\n"
    "DescontoCondicionado=1\nValorRecebido=2\nAliquotaDeducoes=3\npAjusteBCISSQN=4\n"
    "vAjusteBCISSQN=6\nvAjusteBCIBSCBSComExt=7\n"
    "[DocumentosDeducoes001]\nchNFSe=CH1\ntpDedRed=99\nxDescOutDed=Outra\n"
    "dtEmiDoc=05/03/2026\nvDedutivelRedutivel=20\nvDeducaoReducao=10\n"
    "[DocumentosDeducoesFornecedor001]\nCNPJ=55\nCNPJCPF=44555666000177\nRazaoSocial=Forn\n"
    "CodigoMunicipio=3550308\nLogradouro=Rua F\nEmail=f@x.com\n"
    "[DocumentosDeducoes003]\nchNFSe=CH3\n"
    "[docAjusteBC001]\ntpAjusteBC=2\nxTpAjusteBC=Desc\nvTotDoc=50\nvAjusteAplic=5\n"
    "dtEmiDoc=01/03/2026\ndtCompDoc=31/03/2026\nchaveDFe=KEY\ncMunDocFiscal=3550308\n"
    "nDoc=ND\n"
    "[docAjusteBCFornec001]\nCNPJCPF=12345678909\nCodigoMunicipio=3550308\nCodigoPais=1058\n"
    "[tribMun]\ntribISSQN=1\ncPaisResult=1058\ntpRetISSQN=2\npAliq=2,5\n"
    "[tribFederal]\nCST=01\nvPis=1,65\nvCofins=7,6\ntpRetPisCofins=1\nvRetCSLL=3\n"
    "[totTrib]\nindTotTrib=0\nvTotTribFed=1\npTotTribSN=6\n"
    "[IBSCBSDPS]\ncIndOp=030101\n"
    "[IBSCBSNFSE]\ncLocalidadeIncid=3550308\n[IBSCBSValoresNFSE]\nvBC=100\n";

TEST_F(FormaIniNacional, AnNfseReadSectionBySection) {
    // Must come before Ler: finNFSe=1 in the text is taken only when a technical note version is
    // set, and without this line the field would stay at its regular value.
    provedor.ConfigWebServices().Producao().VersaoNT = QStringLiteral("009.1.01");
    TNFSe n;
    // Starts at the opposite kind, so the value checked below can only have come from the reader.
    TtpXML tipo = TtpXML::txmlRPS;
    Ler(QString::fromUtf8(kNfse), n, &tipo);
    EXPECT_EQ(tipo, TtpXML::txmlNFSe);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);

    const TinfNFSe& I = n.infNFSe;
    EXPECT_EQ(I.ID, "NFS35503082212345678000195000000000000126010000000001");
    EXPECT_EQ(I.xLocEmi, "São Paulo");
    EXPECT_EQ(I.nNFSe, "42");
    EXPECT_EQ(I.cLocIncid, 3550308);
    EXPECT_EQ(I.xTribNac, "Programação");
    EXPECT_EQ(I.xTribMun, "Prog");
    EXPECT_EQ(I.xNBS, "NBS");
    EXPECT_EQ(I.verAplic, "Sefin_1");
    EXPECT_EQ(I.ambGer, TambGer::agSistemaNacional);
    EXPECT_EQ(I.verCalcIBSCBS, "1.0");
    EXPECT_EQ(I.emitRepres.indRepres, "1");
    EXPECT_EQ(I.emitRepres.CNPJ, "11111111000191");
    EXPECT_EQ(I.cStat, 100);
    EXPECT_EQ(TDateTimeToDate(I.dhProc), QDate(2026, 3, 10));
    EXPECT_EQ(TDateTimeToTime(I.dhProc), QTime(14, 5, 7));
    EXPECT_EQ(I.nDFSe, "7");
    // The identification section also feeds the general fields: nNFSe becomes Numero, Id becomes
    // the verification code, and cLocIncid with xLocIncid becomes the service's place of
    // incidence.
    EXPECT_EQ(n.Numero, "42");
    EXPECT_EQ(n.CodigoVerificacao, I.ID);
    EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
    EXPECT_EQ(n.Servico.xMunicipioIncidencia, "São Paulo");

    // The issuer, its CNPJ from "CNPJ", its city named from the table, UF as written.
    EXPECT_EQ(I.emit_.Identificacao.CpfCnpj, "11222333000181");
    // The Emitente section has no xMunicipio; the name is found in the city table under
    // CodigoMunicipio 3550308. The table's UF=SP does not fill the empty UF in the same way.
    EXPECT_EQ(I.emit_.Endereco.xMunicipio, "São Paulo");
    EXPECT_EQ(I.emit_.Endereco.UF, "");
    EXPECT_EQ(I.emit_.Contato.Email, "e@x.com");
    // The provider section comes after the issuer and overwrites its copy.
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CpfCnpj, "12345678000195");
    EXPECT_EQ(n.Prestador.RazaoSocial, "Prest");
    // Shows that the overwriting goes key by key: the issuer's trade name was copied to the
    // provider and survives, while RazaoSocial was replaced by "Prest".
    EXPECT_EQ(n.Prestador.NomeFantasia, "Emi");  // not a key of Prestador
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEEPP);
    EXPECT_EQ(n.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisSN);
    EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retEstimativa);

    EXPECT_EQ(I.valores.vCalcDR, Valor(1));
    // The three amounts mix notations on purpose: "1.234,56" gives 1234.56, and both "12,5" and
    // "12.5" give 12.5.
    EXPECT_EQ(I.valores.BaseCalculo, Valor(1234.56));
    EXPECT_EQ(I.valores.Aliquota, Valor(12.5));
    EXPECT_EQ(I.valores.ValorIss, Valor(12.5));
    EXPECT_EQ(I.valores.tpBM, "2");
    // The single key tpBM=2 fills two fields: the text in infNFSe.valores and the enumeration in
    // the service's municipal taxation.
    EXPECT_EQ(n.Servico.Valores.tribMun.tpBM, TtpBM::tbReducaoBCperc);
    // The INI text holds a backslash followed by the letter n, not a line break, so the value
    // stays on one INI line and reaches the field with both characters.
    EXPECT_EQ(n.OutrasInformacoes, "Linha 1\\nLinha 2");  // no marker replaced

    EXPECT_EQ(n.IdentificacaoRps.Numero, "15");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "900");
    EXPECT_EQ(TDateTimeToDate(n.DataEmissao), QDate(2026, 3, 9));
    // One key, DataEmissaoRPS, supplies both dates.
    EXPECT_EQ(n.DataEmissaoRps, n.DataEmissao);
    EXPECT_EQ(TDateTimeToDate(n.Competencia), QDate(2026, 3, 1));
    // This value stands nowhere in the INI text, so the reading supplies it. The "Sefin_1" of
    // IdentificacaoNFSe goes to infNFSe.verAplic and must not end up here.
    EXPECT_EQ(n.verAplic, "FxNFSeX-1.00");
    EXPECT_EQ(n.tpEmit, TtpEmit::teTomador);
    EXPECT_EQ(n.cMotivoEmisTI, TcMotivoEmisTI::meObrigadoEmitir);
    EXPECT_EQ(n.chNFSeRej, "REJ");
    EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsCredito);  // under the technical note
    EXPECT_EQ(n.subst.chSubstda, "CHSUB");
    EXPECT_EQ(n.subst.cMotivo, TcMotivo::cmOutros);

    const TDadosTomador& T = n.Tomador;
    EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "");  // "CNPJ" is no key of the taker
    EXPECT_EQ(T.IdentificacaoTomador.Nif, "NIFT");
    EXPECT_EQ(T.IdentificacaoTomador.cNaoNIF, TNaoNIF::tnnDispensado);
    EXPECT_EQ(T.IdentificacaoTomador.CAEPF, "CAE");
    EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "IMT");
    EXPECT_EQ(T.Endereco.CodigoMunicipio, "4106902");
    EXPECT_EQ(T.Endereco.CodigoPais, 1058);
    EXPECT_EQ(T.Endereco.xMunicipio, "Curitiba");
    EXPECT_EQ(T.Endereco.Endereco, "Rua T");
    EXPECT_EQ(T.Endereco.Bairro, "Batel");
    EXPECT_EQ(T.Contato.Telefone, "41");
    EXPECT_EQ(n.Intermediario.Identificacao.CpfCnpj, "12345678909");
    // The Intermediario section has no cNaoNIF, and the absent key gives "not informed" rather
    // than a refusal.
    EXPECT_EQ(n.Intermediario.Identificacao.cNaoNIF, TNaoNIF::tnnNaoInformado);

    EXPECT_EQ(n.Servico.ItemListaServico, "010101");
    EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento");
    EXPECT_EQ(n.Servico.CodigoPais, 1058);
    // Stops the test when items are missing, since the next line indexes the third one.
    ASSERT_EQ(n.Servico.infoCompl.gItemPed.Count(), 3);
    EXPECT_EQ(n.Servico.infoCompl.gItemPed[2].xItemPed, "C");

    const TValores& V = n.Servico.Valores;
    EXPECT_EQ(V.ValorServicos, Valor(1234.56));
    EXPECT_EQ(V.vAjusteBCIBSCBSComExt, Valor(7));
    // 001 and 003 without 002: one document, with its supplier.
    ASSERT_EQ(V.DocDeducao.Count(), 1);
    const TDocDeducaoCollectionItem& D = V.DocDeducao[0];
    EXPECT_EQ(D.chNFSe, "CH1");
    EXPECT_EQ(D.tpDedRed, TtpDedRed::drOutrasDeducoes);
    EXPECT_EQ(TDateTimeToDate(D.dtEmiDoc), QDate(2026, 3, 5));
    EXPECT_EQ(D.vDeducaoReducao, Valor(10));
    // The supplier section carries both CNPJ=55 and CNPJCPF; the number comes from CNPJCPF. The
    // shared suffix 001 ties the supplier to its document.
    EXPECT_EQ(D.fornec.Identificacao.CpfCnpj, "44555666000177");
    EXPECT_EQ(D.fornec.Endereco.CodigoMunicipio, "");  // not read for a deduction's supplier
    EXPECT_EQ(D.fornec.Endereco.Endereco, "Rua F");
    ASSERT_EQ(V.docAjusteBC.Count(), 1);
    const TdocAjusteBCCollectionItem& A = V.docAjusteBC[0];
    EXPECT_EQ(A.tpAjusteBC, TtpAjusteBC::tajbc2);
    EXPECT_EQ(A.vTotDoc, Valor(50));
    EXPECT_EQ(TDateTimeToDate(A.dtCompDoc), QDate(2026, 3, 31));
    EXPECT_EQ(A.dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFSe);  // default "1"
    // The keys of one docAjusteBC section are spread over separate groups: chaveDFe to
    // dFeNacional, cMunDocFiscal to docFiscalOutro and nDoc to docOutro.
    EXPECT_EQ(A.dFeNacional.ChaveDFe, "KEY");
    EXPECT_EQ(A.docFiscalOutro.cMunDocFiscal, 3550308);
    EXPECT_EQ(A.docOutro.nDoc, "ND");
    // Here the supplier's city and country codes are read, unlike those of a deduction's supplier
    // above.
    EXPECT_EQ(A.fornec.Endereco.CodigoMunicipio, "3550308");
    EXPECT_EQ(A.fornec.Endereco.CodigoPais, 1058);

    EXPECT_EQ(V.tribMun.cPaisResult, 1058);
    EXPECT_EQ(V.tribMun.tpRetISSQN, TtpRetISSQN::trRetidoPeloTomador);
    EXPECT_EQ(V.tribMun.pAliq, Valor(2.5));
    EXPECT_EQ(V.tribFed.CST, TCST::cst01);
    EXPECT_EQ(V.tribFed.vCofins, Valor(7.6));
    EXPECT_EQ(V.tribFed.vRetCSLL, Valor(3));
    EXPECT_EQ(V.totTrib.indTotTrib, TindTotTrib::indNao);
    EXPECT_EQ(V.totTrib.pTotTribSN, Valor(6));
    // Unlike the XML, the retention is not turned into ISS or federal amounts.
    EXPECT_EQ(V.ValorPis, Currency());
    EXPECT_EQ(V.ValorCsll, Currency());

    EXPECT_EQ(n.IBSCBS.cIndOp, "030101");
    EXPECT_EQ(I.IBSCBS.cLocalidadeIncid, 3550308);
    // The key vBC also exists in ValoresNFSe with 1.234,56; the section keeps the two apart, so
    // this one is 100.
    EXPECT_EQ(I.IBSCBS.valores.vBC, Valor(100));

    // Values taken from ValoresNFSe where still 0, then the derived ones.
    EXPECT_EQ(V.BaseCalculo, Valor(1234.56));
    EXPECT_EQ(V.ValorLiquidoNfse, Valor(900));
    EXPECT_EQ(V.ValorIssRetido, Valor(12.5));
    // The withheld ISS of 12.5 is taken off 3, giving -9.5: the difference is not held at zero.
    EXPECT_EQ(V.RetencoesFederais, Valor(3 - 12.5));
    // Both discounts lower the total, 1234.56 - 1 - 5 = 1228.56; the deduction of 10 does not.
    EXPECT_EQ(V.ValorTotalNotaFiscal, Valor(1234.56 - 1 - 5));
}

// Without TipoXML the text is a DPS. The sections hold a few keys each, so most expectations here
// are about absent or unusable values.
TEST_F(FormaIniNacional, ADpsReadWithoutDerivedValues) {
    const QString ini = QStringLiteral(
        "[IdentificacaoNFSe]\nId=NAO\n"
        "[IdentificacaoRps]\nDataEmissao=\nDataEmissaoRPS=02/01/2026 10:00\nfinNFSe=9\n"
        "[Prestador]\nCNPJ=12345678000195\n"
        "[Tomador]\nCNPJ=99888777000166\n"
        "[gItemPed01]\nxItemPed=A\n[gItemPed02]\n xItemPed = B \n[gItemPed03]\nxItemPed=C\n"
        "[Valores]\nValorServicos=100\nValorDeducoes=10\nDescontoIncondicionado=5\n"
        "[ValoresNFSe]\nvISSQN=2\n"
        "[ComercioExterior]\nvServMoeda=abc\nnDI=DI\n"
        "[LocacaoSubLocacao]\nextensao=10\nnPostes=3\n"
        "[Evento]\nxNome=Show\ndtIni=20/02/2026\ndtFim=nao\ncMun=3550308\nLogradouro=Rua V\n"
        "[Rodoviaria]\nnEixos=3\nplaca=ABC1D23\n"
        "[ConstrucaoCivil]\nCodigoObra=OB1\nCib=CIB\nLogradouro=Rua O\n"
        "[InformacoesComplementares]\nxInfComp=Obs\\nlinha\nxPed=P1\n");
    TNFSe n;
    TtpXML tipo = TtpXML::txmlNFSe;
    Ler(ini, n, &tipo);
    EXPECT_EQ(tipo, TtpXML::txmlRPS);
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.infNFSe.ID, "");  // IdentificacaoNFSe is not read for a DPS
    EXPECT_EQ(n.IdentificacaoRps.Numero, "0");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "0");
    // DataEmissao is present but empty and does not get in the way of DataEmissaoRPS, whose time
    // is accepted without seconds.
    EXPECT_EQ(TDateTimeToTime(n.DataEmissao), QTime(10, 0));
    EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsRegular);  // no technical note: not read
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CpfCnpj, "12345678000195");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CpfCnpj, "");
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEI);  // default "2"
    ASSERT_EQ(n.Servico.infoCompl.gItemPed.Count(), 3);
    // The text has " xItemPed = B ": blanks around the key and around the value are dropped.
    EXPECT_EQ(n.Servico.infoCompl.gItemPed[1].xItemPed, "B");
    // The complementary information goes to the service's group and, for a DPS, leaves
    // OutrasInformacoes empty. As with xOutInf, the backslash and the n stay as written.
    EXPECT_EQ(n.Servico.infoCompl.xInfComp, "Obs\\nlinha");
    EXPECT_EQ(n.OutrasInformacoes, "");
    // The text "abc" is no number and gives zero without stopping the reading.
    EXPECT_EQ(n.Servico.comExt.vServMoeda, Currency());
    EXPECT_EQ(n.Servico.comExt.mdPrestacao, TmdPrestacao::mpDesconhecido);
    EXPECT_EQ(n.Servico.comExt.mecAFComexP, TmecAFComexP::mapsDesconhecido);
    EXPECT_EQ(n.Servico.comExt.nDI, "DI");
    // The section has no categ key, so this is the value of an absent key, as is rodagem further
    // down.
    EXPECT_EQ(n.Servico.Locacao.categ, Tcateg::cLocacao);
    EXPECT_EQ(n.Servico.Locacao.nPostes, 3);
    EXPECT_EQ(n.Servico.Evento.xNome, "Show");
    EXPECT_EQ(TDateTimeToDate(n.Servico.Evento.dtIni), QDate(2026, 2, 20));
    EXPECT_EQ(TDateTimeToDate(n.Servico.Evento.dtFim), QDate::currentDate());  // not a date
    EXPECT_EQ(n.Servico.Evento.cMun, 3550308);
    EXPECT_EQ(n.Servico.Evento.Endereco.Endereco, "Rua V");
    EXPECT_EQ(n.Servico.ExplRod.nEixos, 3);
    EXPECT_EQ(n.Servico.ExplRod.rodagem, Trodagem::trSimples);
    EXPECT_EQ(n.ConstrucaoCivil.Cib, "CIB");
    EXPECT_EQ(n.ConstrucaoCivil.Endereco.Endereco, "Rua O");

    const TValores& V = n.Servico.Valores;
    // ValoresNFSe is consulted for a DPS too, so vISSQN=2 reaches the ISS. The derived amounts
    // below stay at zero even though Valores holds what an NFS-e would calculate them from.
    EXPECT_EQ(V.ValorIss, Valor(2));
    EXPECT_EQ(V.BaseCalculo, Currency());
    EXPECT_EQ(V.ValorLiquidoNfse, Currency());
    EXPECT_EQ(V.ValorTotalNotaFiscal, Currency());
}

// The same amounts are read under different headings, so a difference in the derived fields can
// only come from the kind of document.
TEST_F(FormaIniNacional, TheKindAndTheDerivedValues) {
    const QString valores = QStringLiteral(
        "[Valores]\nValorServicos=100\nValorDeducoes=10\nDescontoIncondicionado=5\n");
    struct Caso {
        const char* secao;
        TtpXML tipo;
    };
    // Only the exact text NFSE selects an NFS-e. Lower case, another value or no section at all
    // gives a DPS.
    const Caso casos[] = {{"[IdentificacaoNFSe]\nTipoXML=NFSE\n", TtpXML::txmlNFSe},
                          {"[IdentificacaoNFSe]\nTipoXML=nfse\n", TtpXML::txmlRPS},
                          {"[IdentificacaoNFSe]\nTipoXML=RPS\n", TtpXML::txmlRPS},
                          {"", TtpXML::txmlRPS}};
    for (const Caso& c : casos) {
        TNFSe n;
        Ler(QString::fromUtf8(c.secao) + valores, n);
        EXPECT_EQ(n.tpXML, c.tipo) << c.secao;
        const TValores& V = n.Servico.Valores;
        if (c.tipo == TtpXML::txmlNFSe) {
            // 100 - 10 - 5: the base loses both the deduction and the unconditional discount.
            EXPECT_EQ(V.BaseCalculo, Valor(85));
            EXPECT_EQ(V.RetencoesFederais, Currency());
            // 100 - 5: the deduction lowers the taxable base but not the net amount or the total.
            // Nothing is withheld in this text.
            EXPECT_EQ(V.ValorLiquidoNfse, Valor(95));
            EXPECT_EQ(V.ValorTotalNotaFiscal, Valor(95));
        } else {
            EXPECT_EQ(V.BaseCalculo, Currency()) << c.secao;
        }
    }
}

TEST_F(FormaIniNacional, DecimalsWithEitherSeparator) {
    struct Caso {
        const char* texto;
        double valor;
    };
    // When both separators appear, the last one marks the decimals and the other groups thousands;
    // a single one is taken as decimal. Text that is no number and empty text give zero, and
    // surrounding blanks are ignored.
    const Caso casos[] = {{"1.234,56", 1234.56},
                          {"12,5", 12.5},
                          {"12.5", 12.5},
                          {"1,234.56", 1234.56},
                          {"abc", 0},
                          {"", 0},
                          {" 7 ", 7}};
    for (const Caso& c : casos) {
        // A new object each time, so an amount left by the previous case cannot pass for the zero
        // expected of "abc" or of an empty text.
        TNFSe n;
        Ler(QStringLiteral("[Valores]\nValorServicos=%1\n").arg(QString::fromUtf8(c.texto)), n);
        EXPECT_EQ(n.Servico.Valores.ValorServicos, Valor(c.valor)) << c.texto;
    }
}

TEST_F(FormaIniNacional, FinNFSeReadOnlyUnderATechnicalNote) {
    for (const char* versao : {"", "0", "009.1.01", "009.1.02"}) {
        provedor.ConfigWebServices().Producao().VersaoNT = QString::fromUtf8(versao);
        TNFSe n;
        // A value that finNFSe=1 does not produce. Afterwards fnfsCredito means the key was read,
        // and fnfsDebito means the field was left alone rather than reset to a default.
        n.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
        Ler(QStringLiteral("[IdentificacaoRps]\nfinNFSe=1\n"), n);
        // Enough to sort the versions listed above: empty and "0" count as no technical note. It
        // is the test's own shortcut, so a version added to the list has to fit it.
        const bool nota = QByteArray(versao).startsWith("009");
        EXPECT_EQ(n.IBSCBS.finNFSe, nota ? TfinNFSe::fnfsCredito : TfinNFSe::fnfsDebito) << versao;
    }
    // The homologation environment takes its own version.
    provedor.ConfigGeral().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    // Production has a note and homologation none. With homologation active the key must be
    // ignored, so finNFSe=2 leaves the new object at its regular value.
    provedor.ConfigWebServices().Producao().VersaoNT = QStringLiteral("009.1.01");
    provedor.ConfigWebServices().Homologacao().VersaoNT = QString();
    TNFSe n;
    Ler(QStringLiteral("[IdentificacaoRps]\nfinNFSe=2\n"), n);
    EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsRegular);
}

TEST_F(FormaIniNacional, FailuresStopTheReading) {
    TNFSe n;
    // tpAjusteBC is absent and has no default that converts, so the lookup is given an empty text
    // and the message ends right after the colon.
    EXPECT_EQ(Erro(QStringLiteral("[Servico]\nDiscriminacao=Antes\n"
                                  "[docAjusteBC001]\nxTpAjusteBC=Sem tipo\n"),
                   n),
              "Valor string invalido para TtpAjusteBC: ");
    EXPECT_EQ(n.Servico.Discriminacao, "Antes");  // what came before stays
    // The item is added to the list before its keys are converted, so a refusal leaves it there
    // half filled. Nothing is rolled back.
    EXPECT_EQ(n.Servico.Valores.docAjusteBC.Count(), 1);

    // A new target, as n keeps what the refused reading left in it. Only the messages are compared
    // from here on, so m can serve several refusals.
    TNFSe m;
    // A key present but empty is not the same as an absent one: without tipoChaveDFe the default
    // "1" applies, but with "tipoChaveDFe=" the empty text itself reaches the conversion and is
    // refused.
    EXPECT_EQ(Erro(QStringLiteral("[docAjusteBC001]\ntpAjusteBC=2\ntipoChaveDFe=\n"), m),
              "Valor string inválido para TtipoChaveDFe: ");
    EXPECT_EQ(Erro(QStringLiteral("[IdentificacaoRps]\ncMotivoEmisTI=7\n"), m),
              "Valor string inválido para TcMotivoEmisTI: 7");
    EXPECT_EQ(Erro(QStringLiteral("<DPS/>"), m), "String INI informada não é válida.");
    // A text that looks like a path is treated as a file name, so the refusal names the missing
    // file instead of calling the INI invalid.
    EXPECT_EQ(Erro(QStringLiteral("/nao/ha/nfse.ini"), m),
              "Arquivo: /nao/ha/nfse.ini não encontrado.");
}

// The address, contact and party keys are one table for every party and place: each section
// that carries them lands them in its own group, under the same key names.
TEST_F(FormaIniNacional, EveryPartyAndPlaceReadsTheSharedKeys) {
    // Template of the shared keys. QString::arg replaces each occurrence of %1, so one number
    // marks all the values of a section: with 2, CEP is "2" and the street is "Rua 2".
    const QString comuns = QStringLiteral(
        "CEP=%1\nxMunicipio=Mun %1\nUF=U%1\nLogradouro=Rua %1\nNumero=N%1\nComplemento=C%1\n"
        "Bairro=B%1\nTelefone=T%1\nEmail=e%1@x\nNIF=NIF%1\nCAEPF=CA%1\nInscricaoMunicipal=IM%1\n");
    struct Caso {
        const char* secao;
        // A supplier section is reached only through its document, so that document has to exist
        // with at least a usable key.
        const char* extra;  // what the section needs to be read at all
    };
    // The order matters: the position plus one is the number written in the section's values, and
    // destinos below has to list its targets in the same order.
    const Caso casos[] = {
        {"Prestador", ""},
        {"Tomador", ""},
        {"Intermediario", ""},
        {"DocumentosDeducoesFornecedor001", "[DocumentosDeducoes001]\nchNFSe=C\n"},
        {"docAjusteBCFornec001", "[docAjusteBC001]\ntpAjusteBC=2\n"},
        {"ConstrucaoCivil", ""},
        {"Evento", ""}};
    QString ini;
    // All sections go into one text with different numbers, so a value landing in the wrong party
    // shows up as the wrong digit. The extra part opens a section of its own and so has to come
    // before the header of the section under test.
    for (int i = 0; i < int(std::size(casos)); ++i)
        ini += QString::fromUtf8(casos[i].extra) + QStringLiteral("[%1]\n").arg(casos[i].secao) +
               comuns.arg(i + 1);
    TNFSe n;
    Ler(ini, n);
    TValores& V = n.Servico.Valores;
    // The list of targets below takes addresses inside element 0 of both lists, so the test must
    // stop here if either is empty.
    ASSERT_EQ(V.DocDeducao.Count(), 1);
    ASSERT_EQ(V.docAjusteBC.Count(), 1);
    // Pointers into n, taken after the reading so that the list items already exist. They own
    // nothing and are valid only while n and its lists stay unchanged.
    struct Destino {
        TEndereco* e;
        TContato* c;         // none for the places
        TIdentificacao* id;  // none for the places
    };
    const Destino destinos[] = {
        {&n.Prestador.Endereco, &n.Prestador.Contato, &n.Prestador.IdentificacaoPrestador},
        {&n.Tomador.Endereco, &n.Tomador.Contato, &n.Tomador.IdentificacaoTomador},
        {&n.Intermediario.Endereco, &n.Intermediario.Contato, &n.Intermediario.Identificacao},
        {&V.DocDeducao[0].fornec.Endereco, &V.DocDeducao[0].fornec.Contato,
         &V.DocDeducao[0].fornec.Identificacao},
        {&V.docAjusteBC[0].fornec.Endereco, &V.docAjusteBC[0].fornec.Contato,
         &V.docAjusteBC[0].fornec.Identificacao},
        {&n.ConstrucaoCivil.Endereco, nullptr, nullptr},
        {&n.Servico.Evento.Endereco, nullptr, nullptr}};
    for (int i = 0; i < int(std::size(destinos)); ++i) {
        // Adds the section name to any failure in this turn; the expectations are the same for all
        // sections and would not tell which one failed.
        SCOPED_TRACE(casos[i].secao);
        const QString k = QString::number(i + 1);
        const Destino& d = destinos[i];
        EXPECT_EQ(d.e->CEP, k);
        EXPECT_EQ(d.e->xMunicipio, "Mun " + k);
        EXPECT_EQ(d.e->UF, "U" + k);
        EXPECT_EQ(d.e->Endereco, "Rua " + k);
        EXPECT_EQ(d.e->Numero, "N" + k);
        EXPECT_EQ(d.e->Complemento, "C" + k);
        EXPECT_EQ(d.e->Bairro, "B" + k);
        // Places have only an address. Their sections still carry the contact and identification
        // keys, which do not disturb the reading.
        if (d.c) {
            EXPECT_EQ(d.c->Telefone, "T" + k);
            EXPECT_EQ(d.c->Email, "e" + k + "@x");
        }
        if (d.id) {
            EXPECT_EQ(d.id->Nif, "NIF" + k);
            EXPECT_EQ(d.id->CAEPF, "CA" + k);
            EXPECT_EQ(d.id->InscricaoMunicipal, "IM" + k);
        }
    }
}

// The reader's argument may be a path as well as the text itself; this is the counterpart of the
// missing file refused above.
TEST_F(FormaIniNacional, TheTextFromAFile) {
    // The directory is deleted with its contents when this object goes out of scope, so it has to
    // live until the reading is done.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("nfse.ini"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kNfse));
    // Closing writes out what QFile still holds in its buffer; without it the reader could open an
    // incomplete file.
    f.close();
    TNFSe n;
    Ler(caminho, n);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    // The accented name also shows that the bytes of the file are decoded as UTF-8.
    EXPECT_EQ(n.infNFSe.xLocEmi, "São Paulo");
}

}  // namespace
}  // namespace nfse::library::teste
