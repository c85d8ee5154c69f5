/*
 * Checks how a generic RPS INI text ends up in the members of a TNFSe. A provider whose codes are
 * enum positions replaces a real one, and a fixture runs the reader and keeps the note for the
 * checks. One long text fills all the sections and is compared member by member; two short ones
 * cover where the numbered families end, what a missing section leaves alone and which defaults
 * apply. The expected enum values depend on the order in which the enums declare their members.
 * Where two sections fill the same member, the reading order decides the result.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"

namespace nfse::library {
namespace {

using platform::base::Currency;
using platform::base::TDateTimeToDate;

// Lets the expected amounts be written as plain numbers while the comparison itself is made
// between Currency values and not between doubles.
Currency Valor(double v) {
    return Currency::FromDoubleBankers(v);
}

// A provider whose codes are the members' positions counted from 1 (anything else: the first).
template <typename E>
E Posicao(bool& ok, const QString& s) {
    // toInt clears ok and returns 0 for text that is not a whole number, so a default such as "tp"
    // reports failure to the reader.
    const int n = s.toInt(&ok);
    // "3" gives position 2, the third member. "0" and negative numbers give the first member
    // although ok stays true; text that is no number gives it with ok false. There is no upper
    // limit, so the codes in the test texts must stay within the enum.
    return static_cast<E>(ok && n > 0 ? n - 1 : 0);
}

// Each override passes its text to Posicao with the enum it returns, which makes the codes in the
// texts easy to follow. Conversions not overridden here come from ProvedorTeste and need not count
// positions. Reordering one of these enums shifts the expected values.
class ProvedorPosicoes : public teste::ProvedorTeste {
public:
    // The first member is snSim, so "1" reads as yes and "2" as no: "RetidoPIS=2" must give snNao.
    TnfseSimNao StrToSimNao(bool& ok, const QString& s) override {
        return Posicao<TnfseSimNao>(ok, s);
    }
    TnfseSimNaoOpc StrToSimNaoOpc(bool& ok, const QString& s) override {
        return Posicao<TnfseSimNaoOpc>(ok, s);
    }
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok,
                                                                const QString& s) override {
        return Posicao<TnfseRegimeEspecialTributacao>(ok, s);
    }
    // Here "1" is stRetencao and "2" is stNormal, which is why the intermediary's IssRetido=2 and
    // the IssRetido=1 of the values give different results.
    TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) override {
        return Posicao<TnfseSituacaoTributaria>(ok, s);
    }
    TnfseResponsavelRetencao StrToResponsavelRetencao(bool& ok, const QString& s) override {
        return Posicao<TnfseResponsavelRetencao>(ok, s);
    }
    TTipoPessoa StrToTipoPessoa(bool& ok, const QString& s) override {
        return Posicao<TTipoPessoa>(ok, s);
    }
    TnfseExigibilidadeISS StrToExigibilidadeISS(bool& ok, const QString& s) override {
        return Posicao<TnfseExigibilidadeISS>(ok, s);
    }
    TTipoRPS StrToTipoRPS(bool& ok, const QString& s) override { return Posicao<TTipoRPS>(ok, s); }
    TSituacaoTrib StrToSituacaoTrib(bool& ok, const QString& s) override {
        return Posicao<TSituacaoTrib>(ok, s);
    }
    TTributacao StrToTributacao(bool& ok, const QString& s) override {
        return Posicao<TTributacao>(ok, s);
    }
    TTipoDeducao StrToTipoDeducao(bool& ok, const QString& s) override {
        return Posicao<TTipoDeducao>(ok, s);
    }
    TDeducaoPor StrToDeducaoPor(bool& ok, const QString& s) override {
        return Posicao<TDeducaoPor>(ok, s);
    }
    TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& ok, const QString& s) override {
        return Posicao<TTipoTributacaoRPS>(ok, s);
    }
    TnfseCondicaoPagamento StrToCondicaoPag(bool& ok, const QString& s) override {
        return Posicao<TnfseCondicaoPagamento>(ok, s);
    }
    TStatusRPS StrToStatusRPS(bool& ok, const QString& s) override {
        return Posicao<TStatusRPS>(ok, s);
    }
};

// GoogleTest builds a new fixture for each test, so no note carries entries over from another one.
struct FormaRpsGenerica : ::testing::Test {
    // Must be set before the reading: this is the mark that the reader turns into a line break, as
    // in "Um;Dois".
    FormaRpsGenerica() { provedor.ConfigGeral().QuebradeLinha = QStringLiteral(";"); }
    // Reads into the fixture's note without clearing it, so a test can set members first and see
    // whether they survive. The reader is local and holds only pointers to provedor and nfse,
    // which outlive it.
    void Ler(const QString& ini) {
        TNFSeRClass r(&provedor);
        r.NFSe = &nfse;
        r.SetArquivo(ini);
        // A fatal assertion leaves only this function. After a failed reading the test body goes
        // on, and its later checks fail as well.
        ASSERT_TRUE(r.LerIni());
    }
    ProvedorPosicoes provedor;
    TNFSe nfse;
};

// One RPS holding every section of the form.
const char* const kRps =
    "[IdentificacaoNFSe]\nTipoXML=RPS\nNumero=77\nNumeroLote=5\nModeloNFSe=M1\nrefNF=R1\n"
    "TipoEmissao=C\nCanhoto=2\nEmpreitadaGlobal=1\nCodigoVerificacao=CV\nStatusNFSe=2\n"
    "ID=ID1\nNfseSubstituida=S1\nNfseSubstituidora=S2\nValorCredito=1,5\nChaveAcesso=CH\n"
    "Link=http://l\nDescricaoCodigoTributacaoMunicipio=Desc\nAssinatura=AS\nTransacao=2\n"
    "[IdentificacaoRps]\nSituacaoTrib=2\nTipoTributacaoRPS=3\nSituacao=4\nProducao=2\n"
    "Status=2\nOutrasInformacoes=Um;Dois\nSeriePrestacao=99\nIdentificacaoRemessa=IR\n"
    "Numero=10\nSerie=A\nTipo=2\nDataEmissao=15/01/2026 10:20:30\nCompetencia=01/01/2026\n"
    "DataEmissaoRps=\nVencimento=20/01/2026\nDataPagamento=nao\nNaturezaOperacao=2\n"
    "PercentualCargaTributaria=10\nValorCargaTributaria=11\n"
    "PercentualCargaTributariaMunicipal=12\nValorCargaTributariaMunicipal=13\n"
    "PercentualCargaTributariaEstadual=14\nValorCargaTributariaEstadual=15\nRegRec=11\n"
    "FrmRec=01\nInformacoesComplementares=IC\nEqptoRecibo=EQ\nTipoRecolhimento=TR\n"
    "TipoNota=3\nSiglaUF=SP\nEspecieDocumento=4\nSerieTalonario=5\nFormaPagamento=6\n"
    "NumeroParcelas=7\nid_sis_legado=8\nDeducaoMateriais=2\nverAplic=V1\nchNFSeRej=REJ\n"
    "finNFSe=2\n"
    "[RpsSubstituido]\nNumero=9\nSerie=B\nTipo=3\n"
    "[NFSeCancelamento]\nMotivoCancelamento=Erro\nJustificativaCancelamento=Just\n"
    "CodigoCancelamento=C1\nNumeroNFSe=123\nCNPJ=12345678000195\nInscricaoMunicipal=IM\n"
    "CodigoMunicipio=3550308\nCodCancel=2\nSucesso=1\nDataHora=02/02/2026 08:00:00\n"
    "[Prestador]\nRegime=3\nOptanteSN=1\nopSimpNac=3\nOptanteMEISimei=1\n"
    "DataOptanteSimplesNacional=01/01/2020\nIncentivadorCultural=1\nRegimeApuracaoSN=2\n"
    "CNPJ=12345678000195\nInscricaoMunicipal=999\nInscricaoEstadual=IEP\nNIF=NP\ncNaoNIF=1\n"
    "CAEPF=CP\nTipoPessoa=3\ncrc=CRC\ncrc_estado=SP\nRazaoSocial=Prest\nNomeFantasia=PF\n"
    "TipoLogradouro=Rua\nLogradouro=Das Flores\nNumero=1\nComplemento=C\nBairro=B\n"
    "CodigoMunicipio=3550308\nxMunicipio=São Paulo\nUF=SP\nCEP=01001000\nCodigoPais=1058\n"
    "xPais=Brasil\nDDD=11\nTelefone=33334444\nEmail=p@x.com\nxSite=www\nAnexo=III\n"
    "ValorReceitaBruta=1.000,50\nDataInicioAtividade=03/04/2010\n"
    "[Tomador]\nTipo=2\nCNPJCPF=12345678909\nInscricaoMunicipal=IMT\nInscricaoEstadual=IET\n"
    "NIF=NT\ncNaoNIF=2\nCAEPF=CT\nDocEstrangeiro=DE\nRazaoSocial=Tom\nNomeFantasia=TF\n"
    "EnderecoInformado=2\nTipoLogradouro=Av\nLogradouro=Paulista\nNumero=1000\n"
    "Complemento=Cj\nBairro=BV\nCodigoMunicipio=3550308\nxMunicipio=SP\nUF=SP\nCEP=01310\n"
    "PontoReferencia=PR\nTipoBairro=TB\nCodigoPais=1058\nxPais=BR\nDDD=11\nTipoTelefone=C\n"
    "Telefone=9\nEmail=t@x.com\nAtualizaTomador=2\nTomadorExterior=1\n"
    "[Intermediario]\nCNPJCPF=11222333000181\nInscricaoMunicipal=IMI\nNIF=NI\ncNaoNIF=1\n"
    "CAEPF=CI\nIssRetido=2\nRazaoSocial=Inter\nLogradouro=Rua I\nTelefone=8\nEmail=i@x.com\n"
    "[Transportadora]\nxNomeTrans=Transp\nxCpfCnpjTrans=TC\nxInscEstTrans=TI\n"
    "xPlacaTrans=ABC\nxEndTrans=TE\ncMunTrans=3550308\nxMunTrans=SP\nxUFTrans=SP\n"
    "xPaisTrans=BR\nvTipoFreteTrans=1\n"
    "[ConstrucaoCivil]\nCodigoObra=OB\nArt=ART\ninscImobFisc=IF\nnCei=CEI\nnProj=PJ\n"
    "nMatri=MT\nnNumeroEncapsulamento=NE\nCib=CIB\nObrasOpcao=2\nLogradouro=Rua O\nCEP=1\n"
    "[Servico]\nItemListaServico=01.01\nxItemListaServico=Analise\nCodigoCnae=6201\n"
    "CodigoServicoNacional=010101\nCodigoTributacaoMunicipio=CTM\n"
    "xCodigoTributacaoMunicipio=XCTM\nDiscriminacao=Servicos\nDescricao=Desc\n"
    "CodigoMunicipio=3550308\nCodigoPais=1058\nxPais=BR\nExigibilidadeISS=3\n"
    "IdentifNaoExigibilidade=INE\nMunicipioIncidencia=3550308\nxMunicipioIncidencia=SP\n"
    "NumeroProcesso=NP\nMunicipioPrestacaoServico=MPS\nUFPrestacao=SP\n"
    "ResponsavelRetencao=2\nTipoLancamento=T\nOperacao=B\nTributacao=6\n"
    "ValorTotalRecebido=5\nValorCargaTributaria=6\nPercentualCargaTributaria=7\n"
    "FonteCargaTributaria=IBPT\nCodigoNBS=NBS\nCodigoInterContr=ICT\nxNBS=nao lido\nCFPS=CF\n"
    "Logradouro=Rua S\nLocalPrestacao=2\nPrestadoEmViasPublicas=1\nInfAdicional=IA\n"
    "xFormaPagamento=Pix\ncClassTrib=000001\nINDOP=030101\nCodigoNCM=NCM\n"
    "[Deducoes001]\nValorDeduzir=10\nDeducaoPor=3\nTipoDeducao=2\nCpfCnpjReferencia=CR\n"
    "NumeroNFReferencia=NR\nValorTotalReferencia=100\nPercentualDeduzir=10\n"
    "TipoDeducao=2\nCpfCnpj=DD\nNumeroNotaFiscalReferencia=NF1\nValorTotalNotaFiscal=50\n"
    "PercentualADeduzir=5\nValorADeduzir=2,5\n"
    "[Deducoes002]\nValorDeduzir=FIM\n[Deducoes003]\nValorDeduzir=30\n"
    "[Impostos001]\nValor=1\nCodigo=2\nDescricao=ISS\nAliquota=5\n[Impostos002]\nValor=\n"
    "[Despesas001]\nvDesp=3\nnItemDesp=1\nxDesp=Frete\ndDesp=04/01/2026\n"
    "[Genericos1]\nTitulo=T1\nDescricao=D1\n[Genericos2]\nTitulo=T2\n"
    "[Quartos001]\nCodigoInternoQuarto=101\nQtdHospedes=2\nCheckIn=05/01/2026 14:00\n"
    "QtdDiarias=3\nValorDiaria=200\n"
    "[Itens001]\nDescricao=Item 1\nItemListaServico=01.01\nQuantidade=2\nValorUnitario=50\n"
    "ValorTotal=100\nAliquota=5\nValorPIS=0,65\nRetidoPIS=2\nTipoUnidade=2\n"
    "CodigoMunicipio=3550308\nTributavel=2\n"
    "[Itens002]\nDescricao=\nUnidade=HR\n"
    "[Itens003]\nDescricao=FIM\n"
    "[Valores]\nValorServicos=100\nValorDeducoes=10\nValorPis=0,65\nValorIss=5\n"
    "IssRetido=1\nAliquota=5\nDescontoIncondicionado=1\nRetidoPis=2\nCSTPis=01\n"
    "tpRetPisCofins=2\nJustificativaDeducao=JD\n"
    "[ValoresNFSe]\nBaseCalculo=90\nAliquota=5\nValorLiquidoNfse=85\nValorIss=4,5\n"
    "[CondicaoPagamento]\nQtdParcela=2\nCondicao=3\nDataVencimento=10/02/2026\n"
    "InstrucaoPagamento=Boleto\nCodigoVencimento=4\n"
    "[OrgaoGerador]\nCodigoMunicipio=3550308\nUF=SP\n"
    "[Parcelas01]\nParcela=1\nDataVencimento=10/02/2026\nValor=50\nCondicao=3\n"
    "[Parcelas02]\nParcela=\nValor=50\n"
    "[ComercioExterior]\nmdPrestacao=2\nvincPrest=1\ntpMoeda=220\nvServMoeda=10,5\n"
    "mecAFComexP=02\nmecAFComexT=03\nmovTempBens=1\nnDI=DI\nnRE=RE\nmdic=1\n"
    "[Evento]\nxNome=Feira\ndtIni=01/03/2026\ndtFim=03/03/2026\nidAtvEvt=EV\n"
    "AtividadeEventoOpcao=1\nLogradouro=Pavilhao\nCodigoMunicipio=3550308\n"
    "[tribFederal]\nCST=01\nvBCPisCofins=100\npAliqPis=0,65\npAliqCofins=3\nvPis=0,65\n"
    "vCofins=3\ntpRetPisCofins=1\nvRetCP=1\nvRetIRRF=1,5\nvRetCSLL=1\nvBCPIRRF=100\n"
    "vBCCSLL=100\nvBCPCP=100\n"
    "[totTrib]\npTotTribFed=1\npTotTribEst=2\npTotTribMun=3\nvTotTribFed=4\nvTotTribEst=5\n"
    "vTotTribMun=6\n"
    "[IBSCBSDPS]\ncIndOp=030101\n[IBSCBSNFSE]\ncLocalidadeIncid=3550308\n";

TEST_F(FormaRpsGenerica, EverySectionIntoItsMembers) {
    // The text has letters outside ASCII, as in "São Paulo", so it is decoded as UTF-8.
    Ler(QString::fromUtf8(kRps));
    const TNFSe& n = nfse;
    EXPECT_EQ(n.Numero, "77");
    EXPECT_EQ(n.NumeroLote, "5");
    EXPECT_EQ(n.TipoEmissao, TTipoEmissao::teContigenciaNFSe);
    EXPECT_EQ(n.Canhoto, TnfseCanhoto::tcRodape);
    EXPECT_EQ(n.EmpreitadaGlobal, TEmpreitadaGlobal::EgConstrucaoCivil);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(n.InfID.ID, "ID1");
    // The text says "1,5": amounts in the INI use a decimal comma.
    EXPECT_EQ(n.ValorCredito, Valor(1.5));
    EXPECT_EQ(n.Link, "http://l");
    EXPECT_EQ(n.Transacao, TnfseSimNao::snNao);

    EXPECT_EQ(n.SituacaoTrib, TSituacaoTrib::tsTibutadaNoTomador);
    EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMunIsento);
    EXPECT_EQ(n.Situacao, 4);
    EXPECT_EQ(n.Producao, TnfseSimNao::snNao);
    EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado);
    // Both the ";" set by the fixture and the resulting carriage return plus line feed are checked
    // here.
    EXPECT_EQ(n.OutrasInformacoes, "Um\r\nDois");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "10");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "A");
    EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trNFConjugada);
    EXPECT_EQ(TDateTimeToDate(n.DataEmissao), QDate(2026, 1, 15));
    EXPECT_EQ(platform::base::TDateTimeToTime(n.DataEmissao), QTime(10, 20, 30));
    EXPECT_EQ(n.DataEmissaoRps, 0);  // empty: untouched
    EXPECT_EQ(TDateTimeToDate(n.Vencimento), QDate(2026, 1, 20));
    // "nao" is no date, and the reading goes on with the member at 0 instead of failing.
    EXPECT_EQ(n.DataPagamento, 0);
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no2);
    EXPECT_EQ(n.ValorCargaTributariaEstadual, Valor(15));
    // The code is 11 and the one for FrmRec is 01; neither type is converted by ProvedorPosicoes,
    // so these are not positions.
    EXPECT_EQ(n.RegRec, TRegRec::regSimplesNacional);
    EXPECT_EQ(n.FrmRec, TFrmRec::frmRetidoNaFonte);
    EXPECT_EQ(n.id_sis_legado, 8);
    EXPECT_EQ(n.DeducaoMateriais, TnfseSimNao::snNao);
    EXPECT_EQ(n.chNFSeRej, "REJ");
    // Read here, then again (default "0") by the IBS/CBS section that comes last.
    EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsRegular);

    EXPECT_EQ(n.RpsSubstituido.Numero, "9");
    EXPECT_EQ(n.RpsSubstituido.Tipo, TTipoRPS::trCupom);
    EXPECT_EQ(n.MotivoCancelamento, "Erro");
    EXPECT_EQ(n.NfseCancelamento.Pedido.IdentificacaoNfse.Numero, "123");
    // The section holds both CodigoCancelamento=C1 and CodCancel=2; the request must carry the
    // second.
    EXPECT_EQ(n.NfseCancelamento.Pedido.CodigoCancelamento, "2");
    EXPECT_TRUE(n.NfseCancelamento.Sucesso);
    EXPECT_EQ(TDateTimeToDate(n.NfseCancelamento.DataHora), QDate(2026, 2, 2));

    EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retEstimativa);
    EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
    // The names cross over: the text has OptanteSN=1 and opSimpNac=3, and this member follows
    // opSimpNac, while OptanteSN fills OptanteSimplesNacional.
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEEPP);
    EXPECT_EQ(n.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisSN);
    const TDadosPrestador& P = n.Prestador;
    EXPECT_EQ(P.IdentificacaoPrestador.CpfCnpj, "12345678000195");
    EXPECT_EQ(P.IdentificacaoPrestador.Tipo, TTipoPessoa::tpPJdoMunicipio);
    EXPECT_EQ(P.IdentificacaoPrestador.cNaoNIF, TNaoNIF::tnnDispensado);
    EXPECT_EQ(P.Endereco.TipoLogradouro, "Rua");
    // The street comes from the key Logradouro, although the member is called Endereco.
    EXPECT_EQ(P.Endereco.Endereco, "Das Flores");
    EXPECT_EQ(P.Endereco.CodigoPais, 1058);
    EXPECT_EQ(P.Contato.DDD, "11");
    EXPECT_EQ(P.Contato.xSite, "www");
    // Written "1.000,50": the point groups thousands and the comma marks the decimals.
    EXPECT_EQ(P.ValorReceitaBruta, Valor(1000.5));
    // "03/04/2010" is 3 April, so the day comes first. A date with a day above 12 would not show
    // the two being swapped.
    EXPECT_EQ(TDateTimeToDate(P.DataInicioAtividade), QDate(2010, 4, 3));

    const TDadosTomador& T = n.Tomador;
    EXPECT_EQ(T.IdentificacaoTomador.Tipo, TTipoPessoa::tpPF);
    EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
    EXPECT_EQ(T.IdentificacaoTomador.DocEstrangeiro, "DE");
    EXPECT_EQ(T.Endereco.EnderecoInformado, TnfseSimNaoOpc::snoNao);
    EXPECT_EQ(T.Endereco.PontoReferencia, "PR");
    EXPECT_EQ(T.Endereco.TipoBairro, "TB");
    EXPECT_EQ(T.Contato.TipoTelefone, "C");
    EXPECT_EQ(T.AtualizaTomador, TnfseSimNao::snNao);
    EXPECT_EQ(T.TomadorExterior, TnfseSimNao::snSim);
    EXPECT_EQ(n.Intermediario.Identificacao.CpfCnpj, "11222333000181");
    EXPECT_EQ(n.Intermediario.IssRetido, TnfseSituacaoTributaria::stNormal);
    EXPECT_EQ(n.Intermediario.Endereco.Endereco, "Rua I");

    EXPECT_EQ(n.Transportadora.cMunTrans, 3550308);
    EXPECT_EQ(n.Transportadora.vTipoFreteTrans, TnfseFrete::tfTomador);
    EXPECT_EQ(n.ConstrucaoCivil.Art, "ART");
    // The key is ObrasOpcao, and its number is kept as it is, not turned into an enum.
    EXPECT_EQ(n.ConstrucaoCivil.infobrasopcao, 2);
    EXPECT_EQ(n.ConstrucaoCivil.Endereco.Endereco, "Rua O");

    const TDadosServico& S = n.Servico;
    EXPECT_EQ(S.ItemListaServico, "01.01");
    EXPECT_EQ(S.CodigoServicoNacional, "010101");
    EXPECT_EQ(S.ExigibilidadeISS, TnfseExigibilidadeISS::exiIsencao);
    EXPECT_EQ(S.ResponsavelRetencao, TnfseResponsavelRetencao::rtPrestador);
    EXPECT_EQ(S.TipoLancamento, TTipoLancamento::tlDevidoNoMunicTomador);
    EXPECT_EQ(S.Operacao, TOperacao::toComDeducaoMateriais);
    EXPECT_EQ(S.Tributacao, TTributacao::ttTributavel);
    EXPECT_EQ(S.LocalPrestacao, TLocalPrestacao::lpForaMunicipio);
    EXPECT_TRUE(S.PrestadoEmViasPublicas);
    EXPECT_EQ(S.Endereco.Endereco, "Rua S");
    EXPECT_EQ(S.CodigoNCM, "NCM");

    // "FIM" ends the deductions at 002; an empty first key ends the taxes.
    ASSERT_EQ(S.Deducao.Count(), 1);
    EXPECT_EQ(S.Deducao[0].DeducaoPor, TDeducaoPor::dpValor);
    // Deducoes001 names TipoDeducao twice with the same value, so the result does not depend on
    // which of the two the reader takes.
    EXPECT_EQ(S.Deducao[0].TipoDeducao, TTipoDeducao::tdMateriais);
    EXPECT_EQ(S.Deducao[0].ValorTotalReferencia, Valor(100));
    ASSERT_EQ(S.Imposto.Count(), 1);
    EXPECT_EQ(S.Imposto[0].Descricao, "ISS");
    ASSERT_EQ(n.Despesa.Count(), 1);
    EXPECT_EQ(TDateTimeToDate(n.Despesa[0].dDesp), QDate(2026, 1, 4));
    // Genericos2 has a title and no description, and still counts because the section exists.
    ASSERT_EQ(n.Genericos.Count(), 2);
    EXPECT_EQ(n.Genericos[1].Titulo, "T2");
    ASSERT_EQ(n.Quartos.Count(), 1);
    EXPECT_EQ(n.Quartos[0].CodigoInternoQuarto, 101);
    EXPECT_EQ(n.Quartos[0].ValorDiaria, Valor(200));

    // An empty item description is an item; "FIM" ends them.
    ASSERT_EQ(S.ItemServico.Count(), 2);
    const TItemServicoCollectionItem& I = S.ItemServico[0];
    EXPECT_EQ(I.Descricao, "Item 1");
    EXPECT_EQ(I.Quantidade, Valor(2));
    EXPECT_EQ(I.ValorTotal, Valor(100));
    EXPECT_EQ(I.ValorPIS, Valor(0.65));
    EXPECT_EQ(I.RetidoPIS, TnfseSimNao::snNao);
    EXPECT_EQ(I.Tributavel, TnfseSimNao::snNao);
    EXPECT_EQ(I.TipoUnidade, TUnidade::tuQtde);
    // Itens001 has no Unidade, so this is the default; the second item gives "HR" and keeps it.
    EXPECT_EQ(I.Unidade, "UN");
    EXPECT_EQ(I.CodigoMunicipio, 3550308);
    EXPECT_EQ(I.DadosDeducao.CpfCnpj, "DD");  // the deduction section of its number
    EXPECT_EQ(I.DadosDeducao.ValorADeduzir, Valor(2.5));
    EXPECT_EQ(S.ItemServico[1].Unidade, "HR");
    EXPECT_EQ(S.ItemServico[1].DadosDeducao.CpfCnpj, "");  // Deducoes002 holds none

    const TValores& V = S.Valores;
    EXPECT_EQ(V.ValorServicos, Valor(100));
    EXPECT_EQ(V.ValorPis, Valor(0.65));
    EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
    EXPECT_EQ(V.RetidoPis, TnfseSimNao::snNao);
    EXPECT_EQ(V.CSTPis, TCSTPis::cstPis01);
    // The text has 2 here and 1 in "tribFederal", which shows that the two sections do not
    // overwrite each other.
    EXPECT_EQ(V.tpRetPisCofins, TtpRetPisCofins::trpcNaoRetido);
    EXPECT_EQ(V.JustificativaDeducao, "JD");
    EXPECT_EQ(n.ValoresNfse.BaseCalculo, Valor(90));
    // "Valores" has ValorIss=5 and "ValoresNFSe" has 4,5; getting 4.5 here shows that the right
    // section was read.
    EXPECT_EQ(n.ValoresNfse.ValorIss, Valor(4.5));

    EXPECT_EQ(n.CondicaoPagamento.QtdParcela, 2);
    // Code 3 is position 2. The same code in the first instalment must give the same value, as
    // both use StrToCondicaoPag.
    EXPECT_EQ(n.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAPrazo);
    EXPECT_EQ(TDateTimeToDate(n.CondicaoPagamento.DataVencimento), QDate(2026, 2, 10));
    EXPECT_EQ(n.CondicaoPagamento.CodigoVencimento, 4);
    EXPECT_EQ(n.OrgaoGerador.Uf, "SP");
    ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 2);  // an empty instalment key counts
    EXPECT_EQ(n.CondicaoPagamento.Parcelas[0].Condicao, TnfseCondicaoPagamento::cpAPrazo);
    EXPECT_EQ(n.CondicaoPagamento.Parcelas[1].Valor, Valor(50));
    // Parcelas02 has no due date, so it gets the moment of reading and not the 10/02/2026 of the
    // payment condition. Only the day is compared, since the time changes with each run.
    EXPECT_EQ(TDateTimeToDate(n.CondicaoPagamento.Parcelas[1].DataVencimento),
              QDate::currentDate());

    EXPECT_EQ(S.comExt.mdPrestacao, TmdPrestacao::mpConsumoBrasil);
    EXPECT_EQ(S.comExt.vServMoeda, Valor(10.5));
    EXPECT_EQ(S.comExt.mecAFComexT, TmecAFComexT::matsAlugueis);
    EXPECT_EQ(S.Evento.xNome, "Feira");
    EXPECT_EQ(TDateTimeToDate(S.Evento.dtFim), QDate(2026, 3, 3));
    EXPECT_EQ(S.Evento.infoatividadeeventoopcao, 1);
    // In an address the municipality is text, while the item's CodigoMunicipio is an integer with
    // the same digits.
    EXPECT_EQ(S.Evento.Endereco.CodigoMunicipio, "3550308");
    // Filled from the "tribFederal" section but reached through the service's values, where
    // LerTributos puts it.
    EXPECT_EQ(V.tribFed.CST, TCST::cst01);
    EXPECT_EQ(V.tribFed.vRetIRRF, Valor(1.5));
    EXPECT_EQ(V.tribFed.vBCPCP, Valor(100));
    EXPECT_EQ(V.totTrib.vTotTribMun, Valor(6));

    // The IBS/CBS sections come last.
    EXPECT_EQ(n.IBSCBS.cIndOp, "030101");
    EXPECT_EQ(n.infNFSe.IBSCBS.cLocalidadeIncid, 3550308);
}

// Each family gets a different reason to stop, all in one text: the width of the number, a missing
// first key, the end mark and an empty first key.
TEST_F(FormaRpsGenerica, FamilyStopRules) {
    QString ini = QStringLiteral("[Servico]\nDescricao=x\n");
    // arg replaces both %1 marks, so section 3 has the title "G3". Going up to 10 puts one section
    // past the single digit.
    for (int i = 1; i <= 10; ++i)
        ini += QStringLiteral("[Genericos%1]\nTitulo=G%1\n").arg(i);
    ini += QStringLiteral(
        "[Impostos001]\nValor=1\n[Impostos002]\nDescricao=sem valor\n[Impostos003]\nValor=3\n"
        "[Despesas001]\nvDesp=FIM\n"
        "[Quartos001]\nCodigoInternoQuarto=\n"
        "[Itens001]\nUnidade=HR\n"
        "[Parcelas01]\nParcela=FIM\n");
    Ler(ini);
    EXPECT_EQ(nfse.Genericos.Count(), 9);        // "Genericos10" does not fit the width
    // Impostos002 exists but has no Valor, so Impostos003 is not reached even though it is
    // complete.
    EXPECT_EQ(nfse.Servico.Imposto.Count(), 1);  // a missing first key ends the family
    EXPECT_EQ(nfse.Despesa.Count(), 0);
    // The rooms stop at an empty first key, where items and instalments would go on.
    EXPECT_EQ(nfse.Quartos.Count(), 0);
    // Itens001 has a unit but no Descricao at all. An empty Descricao would have made it an item.
    EXPECT_EQ(nfse.Servico.ItemServico.Count(), 0);
    EXPECT_EQ(nfse.CondicaoPagamento.Parcelas.Count(), 0);
}

// Tells a missing section from a missing key. Without its section a member keeps what it had; with
// the section present, a key left out brings the default and replaces the earlier value.
TEST_F(FormaRpsGenerica, AbsentSectionsAndDefaults) {
    // Set before the reading as a marker: the text has no "Tomador" section, so it must still be
    // there afterwards.
    nfse.Tomador.RazaoSocial = QStringLiteral("antes");
    // Set to something other than the default, so that the check below proves that the reading
    // replaced it.
    nfse.SituacaoTrib = TSituacaoTrib::tsFixo;
    Ler(QStringLiteral(
        "[IdentificacaoRps]\nDataEmissao=\nfinNFSe=2\n[IdentificacaoNFSe]\nNumero=1\n"));
    // Stays at what the RPS section gave because no IBS/CBS section follows to read it again,
    // unlike in the long text.
    EXPECT_EQ(nfse.IBSCBS.finNFSe, TfinNFSe::fnfsDebito);
    EXPECT_EQ(nfse.Tomador.RazaoSocial, "antes");
    // The "Numero=1" in the text belongs to the "IdentificacaoNFSe" section and must not leak into
    // the RPS, whose own missing number becomes "0".
    EXPECT_EQ(nfse.IdentificacaoRps.Numero, "0");
    EXPECT_EQ(nfse.IdentificacaoRps.Serie, "0");
    // "tp" is no number, so Posicao returns the first member, and that replaces tsFixo.
    EXPECT_EQ(nfse.SituacaoTrib, TSituacaoTrib::tsTributadaNoPrestador);  // default "tp"
    EXPECT_EQ(nfse.Producao, TnfseSimNao::snSim);
    // This default and the next come from a section that is present with nothing but a number in
    // it.
    EXPECT_EQ(nfse.TipoEmissao, TTipoEmissao::teNormalNFSe);
    EXPECT_EQ(nfse.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
    // The key is there but empty, which leaves the date at 0 and does not make the reading fail.
    EXPECT_EQ(nfse.DataEmissao, 0);
}

}  // namespace
}  // namespace nfse::library
