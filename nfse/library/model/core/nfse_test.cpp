#include "nfse/library/model/core/nfse.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QTime>
#include <clocale>
#include <type_traits>

namespace nfse::library {
namespace {

using platform::base::DateTimeToTDateTime;

Currency Valor(std::int64_t inteiro, std::int64_t decimos = 0) {
    return Currency::FromRaw(inteiro * Currency::kScale + decimos * 1000);
}

// No list of the model can be replaced wholesale.
static_assert(!std::is_copy_assignable_v<TItemServicoCollection>);
static_assert(!std::is_copy_assignable_v<TQuartoCollection>);
static_assert(!std::is_copy_constructible_v<TNFSe>);

TEST(NFSeModelo, NewNoteHoldsTheDefaultsOfEveryGroup) {
    const TNFSe n;
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
    EXPECT_EQ(n.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
    EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
    EXPECT_EQ(n.OptanteMEISimei, TnfseSimNao::snNao);
    EXPECT_EQ(n.IncentivadorCultural, TnfseSimNao::snNao);
    EXPECT_EQ(n.Producao, TnfseSimNao::snSim);
    EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
    EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trRPS);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
    EXPECT_EQ(n.TipoEmissao, TTipoEmissao::teNormalNFSe);
    EXPECT_EQ(n.Canhoto, TnfseCanhoto::tcNenhum);
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnNaoOptante);
    EXPECT_EQ(n.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisMunicipalpeloSN);
    EXPECT_EQ(n.tpNFCredito, TtpNFCredito::tcNenhum);
    EXPECT_EQ(n.tpNFDebito, TtpNFDebito::tdNenhum);
    EXPECT_EQ(n.DataEmissao, 0);
    EXPECT_TRUE(n.Numero.isEmpty());
    EXPECT_EQ(n.NfseCancelamento.DataHora, 0);
    EXPECT_FALSE(n.NfseCancelamento.Sucesso);

    EXPECT_EQ(n.Tomador.TomadorExterior, TnfseSimNao::snNao);
    EXPECT_EQ(n.Tomador.aoConsumidor, TnfseSimNao::snNao);
    EXPECT_EQ(n.Tomador.AtualizaTomador, TnfseSimNao::snSim);
    EXPECT_EQ(n.Tomador.TomadorSubstitutoTributario, TnfseSimNao::snSim);
    EXPECT_TRUE(n.Prestador.IdentificacaoPrestador.CpfCnpj.isEmpty());
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.cNaoNIF, TNaoNIF::tnnNaoInformado);

    // Service block and values.
    const TDadosServico& s = n.Servico;
    EXPECT_EQ(s.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
    EXPECT_EQ(s.LocalPrestacao, TLocalPrestacao::lpMunicipio);
    EXPECT_EQ(s.ExigibilidadeISS, TnfseExigibilidadeISS::exiExigivel);
    EXPECT_EQ(s.ResponsavelRetencao, TnfseResponsavelRetencao::rtTomador);
    EXPECT_EQ(s.MunicipioIncidencia, 0);
    EXPECT_FALSE(s.PrestadoEmViasPublicas);
    EXPECT_EQ(s.ItemServico.Count(), 0);
    EXPECT_EQ(s.Deducao.Count(), 0);
    EXPECT_EQ(s.Imposto.Count(), 0);
    EXPECT_EQ(s.infoCompl.gItemPed.Count(), 0);
    EXPECT_EQ(s.comExt.mdPrestacao, TmdPrestacao::mpDesconhecido);
    EXPECT_EQ(s.comExt.vincPrest, TvincPrest::vpSemVinculo);
    EXPECT_EQ(s.comExt.mecAFComexP, TmecAFComexP::mapsDesconhecido);
    EXPECT_EQ(s.comExt.mecAFComexT, TmecAFComexT::matsDesconhecido);
    EXPECT_EQ(s.comExt.movTempBens, TMovTempBens::mtDesconhecido);
    EXPECT_EQ(s.ExplRod.categVeic, TcategVeic::cvDesconhecido);

    const TValores& v = s.Valores;
    EXPECT_EQ(v.CSTPis, TCSTPis::cstPisVazio);
    EXPECT_EQ(v.tpRetPisCofins, TtpRetPisCofins::trpcNaoRetido);
    EXPECT_EQ(v.tribMun.tpBM, TtpBM::tbNenhum);
    EXPECT_EQ(v.tribMun.tpSusp, TtpSusp::tsNenhum);
    EXPECT_EQ(v.tribMun.tpImunidade, TtpImunidade::timNenhum);
    EXPECT_EQ(v.tribMun.tribISSQN, TtribISSQN::tiOperacaoTributavel);
    EXPECT_EQ(v.tribMun.tpRetISSQN, TtpRetISSQN::trNaoRetido);
    EXPECT_EQ(v.tribFed.CST, TCST::cstVazio);
    EXPECT_EQ(v.tribFed.tpRetPisCofins, TtpRetPisCofins::trpiscofinscsllNaoRetido);
    EXPECT_EQ(v.totTrib.indTotTrib, TindTotTrib::indSim);
    for (const Currency& c : {v.ValorServicos, v.ValorLiquidoNfse, v.Aliquota, v.BaseCalculo,
                              v.tribFed.vPis, v.totTrib.pTotTribSN, v.vAjusteBCIBSCBSComExt})
        EXPECT_EQ(c, Currency());
    EXPECT_EQ(v.DocDeducao.Count(), 0);
    EXPECT_EQ(v.docAjusteBC.Count(), 0);

    // IBS/CBS of the DPS and the authority's block.
    const TIBSCBSDPS& i = n.IBSCBS;
    EXPECT_EQ(i.valores.ibsIsento, TnfseSimNao::snNao);
    EXPECT_EQ(i.indFinal, TindFinal::ifSim);
    EXPECT_EQ(i.finNFSe, TfinNFSe::fnfsRegular);
    EXPECT_EQ(i.tpOper, TtpOperGovNFSe::togNenhum);
    EXPECT_EQ(i.IdLocalIncidencia, TIdLocalIncidencia::liMunicipio);
    EXPECT_EQ(i.tpEnteGov, TtpEnteGov::tcgNenhum);
    EXPECT_EQ(i.OperExterior, TIndicador::tiSim);
    EXPECT_EQ(i.ConsumoPessoal, TIndicador::tiSim);
    EXPECT_EQ(i.IndOpeOne, TIndicador::tiSim);
    EXPECT_EQ(i.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cstNenhum);
    EXPECT_EQ(i.valores.trib.gIBSCBS.cCredPres, TcCredPres::cpNenhum);
    EXPECT_EQ(i.valores.trib.gIBSCBS.gDif.pDifCBS, Currency());
    EXPECT_EQ(i.valores.gReeRepRes.documentos.Count(), 0);
    EXPECT_EQ(i.condominios.gCobranca.Count() + i.condominios.gDesconto.Count() +
                  i.bensMoveis.Count() + i.gPgtoVinc.pgto.Count() + i.gRefNFSe.Count() +
                  i.imovel.gUnidImob.Count(),
              0);
    EXPECT_EQ(n.infNFSe.cLocIncid, 0);
    EXPECT_EQ(n.infNFSe.IBSCBS.cLocalidadeIncid, 0);
    EXPECT_EQ(n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSUFTot.vIBSUF, Currency());
    EXPECT_EQ(n.infNFSe.ambGer, TambGer::agPrefeitura);
}

TEST(NFSeModelo, NewListEntriesHoldTheirGroupsAndDefaults) {
    TNFSe n;
    TItemServicoCollectionItem& a = n.Servico.ItemServico.New();
    TItemServicoCollectionItem& b = n.Servico.ItemServico.Add();
    EXPECT_EQ(n.Servico.ItemServico.Count(), 2);
    EXPECT_EQ(&n.Servico.ItemServico.Items(0), &a);
    EXPECT_EQ(&n.Servico.ItemServico.GetItem(1), &b);
    EXPECT_EQ(a.Unidade, "UN");
    EXPECT_EQ(a.TipoUnidade, TUnidade::tuHora);
    EXPECT_TRUE(a.CodServ.isEmpty());
    EXPECT_EQ(a.DadosDeducao.TipoDeducao, TTipoDeducao::tdNenhum);
    EXPECT_TRUE(a.DadosProfissionalParceiro.IdentificacaoParceiro.CpfCnpj.isEmpty());
    EXPECT_TRUE(a.Endereco.Endereco.isEmpty());

    TgCobrancaCollectionItem& cobranca = n.IBSCBS.condominios.gCobranca.New();
    EXPECT_EQ(cobranca.gDetCobranca.Count(), 0);
    cobranca.gDetCobranca.New().vDetCobranca = Valor(10);
    EXPECT_EQ(n.IBSCBS.condominios.gCobranca[0].gDetCobranca[0].vDetCobranca, Valor(10));

    TDocDeducaoCollectionItem& d = n.Servico.Valores.DocDeducao.New();
    d.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678901");
    d.fornec.Endereco.UF = QStringLiteral("SP");
    d.NFSeMun.nNFSeMun = QStringLiteral("7");
    d.NFNFS.nNFS = QStringLiteral("8");
    EXPECT_EQ(n.Servico.Valores.DocDeducao[0].fornec.Endereco.UF, "SP");

    TdocAjusteBCCollectionItem& aj = n.Servico.Valores.docAjusteBC.New();
    EXPECT_EQ(aj.tpAjusteBC, TtpAjusteBC::tajbc2);
    EXPECT_EQ(aj.dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFSe);
    aj.docFiscalOutro.cMunDocFiscal = 3550308;
    aj.docOutro.nDoc = QStringLiteral("1");
    aj.fornec.Contato.Email = QStringLiteral("a@b.c");

    // SetItem puts the given item in place of the one it frees.
    auto novo = std::make_unique<TItemServicoCollectionItem>();
    novo->Descricao = QStringLiteral("substituto");
    TItemServicoCollectionItem* guardado = novo.get();
    n.Servico.ItemServico.SetItem(0, std::move(novo));
    EXPECT_EQ(&n.Servico.ItemServico[0], guardado);
    EXPECT_EQ(n.Servico.ItemServico.Count(), 2);
    EXPECT_THROW(n.Servico.ItemServico.Items(2), std::out_of_range);
    n.Servico.ItemServico.Delete(0);
    EXPECT_EQ(&n.Servico.ItemServico[0], &b);
}

// An item that counts how many of its kind are alive.
struct Contado {
    static inline int vivos = 0;
    Contado() { ++vivos; }
    ~Contado() { --vivos; }
    Contado(const Contado&) = delete;
    Contado& operator=(const Contado&) = delete;
};

TEST(NFSeModelo, ListsFreeTheirItemsOnClearDeleteReplaceAndEnd) {
    {
        TNFSeColecao<Contado> lista;
        lista.New();
        lista.Add();
        lista.New();
        EXPECT_EQ(Contado::vivos, 3);
        lista.Delete(1);
        EXPECT_EQ(Contado::vivos, 2);
        lista.SetItem(0, std::make_unique<Contado>());
        EXPECT_EQ(Contado::vivos, 2);
        lista.Clear();
        EXPECT_EQ(Contado::vivos, 0);
        lista.New();
        lista.New();
    }
    EXPECT_EQ(Contado::vivos, 0);
}

// Fills every list of the note down to the nested ones.
void Encher(TNFSe& n) {
    for (int i = 0; i < 2; ++i) {
        n.Servico.ItemServico.New().Descricao = QStringLiteral("item");
        n.Servico.Deducao.New().ValorDeduzir = Valor(1);
        n.Servico.Imposto.New().Codigo = i;
        n.Servico.infoCompl.gItemPed.New().xItemPed = QStringLiteral("1");
        n.Servico.Valores.DocDeducao.New().chNFe = QStringLiteral("k");
        n.Servico.Valores.docAjusteBC.New().xTpAjusteBC = QStringLiteral("x");
        n.CondicaoPagamento.Parcelas.New().Parcela = QStringLiteral("1");
        n.Quartos.New().QtdHospedes = 2;
        n.email.New().emailCC = QStringLiteral("a@b.c");
        n.Despesa.New().xDesp = QStringLiteral("d");
        n.Genericos.New().Titulo = QStringLiteral("t");
        n.IBSCBS.gRefNFSe.New().refNFSe = QStringLiteral("r");
        n.IBSCBS.bensMoveis.New().qtdNCMBemMovel = 1;
        auto& unidade = n.IBSCBS.imovel.gUnidImob.New();
        unidade.gAjusteBCLocImoveis.New().vAjusteBCLocImoveis = Valor(3);
        auto& cobranca = n.IBSCBS.condominios.gCobranca.New();
        cobranca.gDetCobranca.New().xTpDetCobranca = QStringLiteral("c");
        n.IBSCBS.condominios.gDesconto.New().vDesconto = Valor(2);
        n.IBSCBS.gPgtoVinc.pgto.New().nPag = i;
        n.IBSCBS.valores.gReeRepRes.documentos.New().fornec.xNome = QStringLiteral("f");
    }
}

TEST(NFSeModelo, ClearResetsTheIdentificationAndEmptiesTheSevenListsOnly) {
    TNFSe n;
    Encher(n);
    n.NomeArq = QStringLiteral("x.xml");
    n.IdentificacaoRps = {QStringLiteral("10"), QStringLiteral("A"), TTipoRPS::trCupom};
    n.DataEmissao = 45000.5;
    n.NaturezaOperacao = TnfseNaturezaOperacao::no0;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retSimplesNacional;
    n.OptanteSimplesNacional = TnfseSimNao::snSim;
    n.OptanteMEISimei = TnfseSimNao::snSim;
    n.IncentivadorCultural = TnfseSimNao::snSim;
    n.StatusRps = TStatusRPS::srCancelado;
    n.RpsSubstituido = {QStringLiteral("9"), QStringLiteral("B"), TTipoRPS::trNone};
    n.SituacaoNfse = TStatusNFSe::snCancelado;
    n.NfseCancelamento.DataHora = 45001;
    n.NfseCancelamento.Sucesso = true;
    n.NfseSubstituidora = QStringLiteral("s");
    n.Numero = QStringLiteral("123");
    n.CodigoVerificacao = QStringLiteral("AB");
    n.Competencia = 45000;
    n.NfseSubstituida = QStringLiteral("p");
    n.OutrasInformacoes = QStringLiteral("o");
    n.InformacoesComplementares = QStringLiteral("i");
    n.ValorCredito = Valor(5);
    n.TipoEmissao = TTipoEmissao::teContigenciaNFSe;
    n.EmpreitadaGlobal = TEmpreitadaGlobal::EgConstrucaoCivil;
    n.ModeloNFSe = QStringLiteral("m");
    n.Canhoto = TnfseCanhoto::tcRodape;
    n.LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpPrestador;
    n.verAplic = QStringLiteral("v1");
    n.OptanteSN = TOptanteSN::osnOptanteMEI;
    n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
    // What Clear leaves alone.
    n.Prestador.RazaoSocial = QStringLiteral("Prestadora");
    n.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("12345678901");
    n.ChaveAcesso = QStringLiteral("3550308");
    n.Link = QStringLiteral("https://x");
    n.Producao = TnfseSimNao::snNao;
    n.Servico.Valores.ValorServicos = Valor(100);
    n.Servico.Discriminacao = QStringLiteral("servico");
    n.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
    n.infNFSe.ID = QStringLiteral("NFS1");
    n.NumeroLote = QStringLiteral("7");
    n.cLocEmi = QStringLiteral("3550308");

    n.Clear();

    EXPECT_TRUE(n.NomeArq.isEmpty());
    EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trRPS);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "10");  // number and series of the RPS stay
    EXPECT_EQ(n.DataEmissao, 0);
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
    EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
    EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
    EXPECT_EQ(n.OptanteMEISimei, TnfseSimNao::snNao);
    EXPECT_EQ(n.IncentivadorCultural, TnfseSimNao::snNao);
    EXPECT_EQ(n.StatusRps, TStatusRPS::srNormal);
    EXPECT_TRUE(n.RpsSubstituido.Numero.isEmpty());
    EXPECT_TRUE(n.RpsSubstituido.Serie.isEmpty());
    EXPECT_EQ(n.RpsSubstituido.Tipo, TTipoRPS::trRPS);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
    EXPECT_EQ(n.NfseCancelamento.DataHora, 0);
    EXPECT_TRUE(n.NfseCancelamento.Sucesso);
    for (const QString* t :
         {&n.NfseSubstituidora, &n.Numero, &n.CodigoVerificacao, &n.NfseSubstituida,
          &n.OutrasInformacoes, &n.InformacoesComplementares, &n.ModeloNFSe, &n.verAplic})
        EXPECT_TRUE(t->isEmpty()) << t->toStdString();
    EXPECT_EQ(n.Competencia, 0);
    EXPECT_EQ(n.ValorCredito, Currency());
    EXPECT_EQ(n.TipoEmissao, TTipoEmissao::teNormalNFSe);
    EXPECT_EQ(n.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
    EXPECT_EQ(n.Canhoto, TnfseCanhoto::tcNenhum);
    EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
    EXPECT_EQ(n.OptanteSN, TOptanteSN::osnNaoOptante);
    EXPECT_EQ(n.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisMunicipalpeloSN);

    EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
    EXPECT_EQ(n.Servico.Deducao.Count(), 0);
    EXPECT_EQ(n.CondicaoPagamento.Parcelas.Count(), 0);
    EXPECT_EQ(n.Quartos.Count(), 0);
    EXPECT_EQ(n.email.Count(), 0);
    EXPECT_EQ(n.Despesa.Count(), 0);
    EXPECT_EQ(n.Genericos.Count(), 0);

    EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CpfCnpj, "12345678901");
    EXPECT_EQ(n.ChaveAcesso, "3550308");
    EXPECT_EQ(n.Link, "https://x");
    EXPECT_EQ(n.Producao, TnfseSimNao::snNao);
    EXPECT_EQ(n.Servico.Valores.ValorServicos, Valor(100));
    EXPECT_EQ(n.Servico.Discriminacao, "servico");
    EXPECT_EQ(n.IBSCBS.finNFSe, TfinNFSe::fnfsDebito);
    EXPECT_EQ(n.infNFSe.ID, "NFS1");
    EXPECT_EQ(n.NumeroLote, "7");
    EXPECT_EQ(n.cLocEmi, "3550308");
    // The lists Clear does not name keep their items.
    EXPECT_EQ(n.Servico.Imposto.Count(), 2);
    EXPECT_EQ(n.Servico.Valores.DocDeducao.Count(), 2);
    EXPECT_EQ(n.Servico.Valores.docAjusteBC.Count(), 2);
    EXPECT_EQ(n.Servico.infoCompl.gItemPed.Count(), 2);
    EXPECT_EQ(n.IBSCBS.condominios.gCobranca.Count(), 2);
    EXPECT_EQ(n.IBSCBS.imovel.gUnidImob[1].gAjusteBCLocImoveis.Count(), 1);
    EXPECT_EQ(n.IBSCBS.valores.gReeRepRes.documentos.Count(), 2);
}

// A filled note freed as a whole (the address-sanitizer build reports any item left).
TEST(NFSeModelo, FreeingAFilledNoteFreesEveryList) {
    auto n = std::make_unique<TNFSe>();
    Encher(*n);
    n->Clear();
    Encher(*n);
    n.reset();
    SUCCEED();
}

struct CasoLink {
    const char* nome;
    int ambiente;
    const char* modelo;
    const char* esperado;
    std::function<void(TNFSe&, TLinkNFSeParam&)> preparar = {};
};

class LinkNFSeTabela : public ::testing::TestWithParam<CasoLink> {};

// The note every case starts from.
void NotaBase(TNFSe& n) {
    n.Numero = QStringLiteral("123");
    n.CodigoVerificacao = QStringLiteral("AB-12.c");
    n.ChaveAcesso = QStringLiteral("35503082212345678000190000000000000123250310000");
    n.Servico.Valores.ValorLiquidoNfse = Currency::FromRaw(15005000);  // 1500.5
    n.Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("12345678000190");
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = QStringLiteral("IM-77");
    n.infNFSe.ID = QStringLiteral("NFS3550308");
    n.DataEmissao = DateTimeToTDateTime(QDate(2025, 3, 4), QTime(15, 20));
}

void Cnpj(TLinkNFSeParam& p, const char* cnpj) {
    p.CNPJ = QString::fromUtf8(cnpj);
}

TEST_P(LinkNFSeTabela, TemplateOfTheEnvironmentWithItsPlaceholdersReplaced) {
    const CasoLink& c = GetParam();
    // The same result whatever the process locale.
    for (const char* local : {"C.UTF-8", "pt_BR.UTF-8"}) {
        std::setlocale(LC_ALL, local);
        QLocale::setDefault(QString::fromLatin1(local).startsWith(QLatin1String("pt"))
                                ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                : QLocale::c());
        TNFSe n;
        NotaBase(n);
        TLinkNFSeParam p;
        p.Ambiente = c.ambiente;
        p.ProLinkURL = QStringLiteral("P:") + QString::fromUtf8(c.modelo);
        p.HomLinkURL = QStringLiteral("H:") + QString::fromUtf8(c.modelo);
        if (c.preparar)
            c.preparar(n, p);
        EXPECT_EQ(n.LinkNFSe(&p), QString::fromUtf8(c.esperado)) << local;
    }
    std::setlocale(LC_ALL, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(
    Nfse, LinkNFSeTabela,
    ::testing::Values(
        CasoLink{"producao", 0, "x", "P:x"}, CasoLink{"homologacao", 1, "x", "H:x"},
        CasoLink{"outroAmbiente", 2, "x", "H:x"},
        CasoLink{"semMarcas", 0, "https://nfse.gov.br/consulta", "P:https://nfse.gov.br/consulta"},
        CasoLink{"cadaMarca", 0,
                 "%CodVerif%|%CodVerifSoAlfanum%|%NumeroNFSe%|%ChaveAcesso%|%ValorServico%|"
                 "%Cnpj%|%CnpjComMascara%|%InscMunic%|%xMunicipio%|%ID%",
                 "P:AB-12.c|AB12c|123|35503082212345678000190000000000000123250310000|1500,5|"
                 "12345678000190|12.345.678/0001-90|IM-77||NFS3550308"},
        CasoLink{"marcaRepetidaEMaiusculas", 0, "%NumeroNFSe%-%NumeroNFSe%-%numeronfse%",
                 "P:123-123-%numeronfse%"},
        CasoLink{"valorZero", 0, "%ValorServico%", "P:0",
                 [](TNFSe& n, TLinkNFSeParam&) { n.Servico.Valores.ValorLiquidoNfse = {}; }},
        CasoLink{"valorQuatroCasas", 0, "%ValorServico%", "P:1234,5678",
                 [](TNFSe& n, TLinkNFSeParam&) {
                     n.Servico.Valores.ValorLiquidoNfse = Currency::FromRaw(12345678);
                 }},
        CasoLink{"valorQuinzeDigitos", 0, "%ValorServico%", "P:123456789012,346",
                 [](TNFSe& n, TLinkNFSeParam&) {
                     n.Servico.Valores.ValorLiquidoNfse = Currency::FromRaw(1234567890123456);
                 }},
        CasoLink{"valorNegativo", 0, "%ValorServico%", "P:-0,25",
                 [](TNFSe& n, TLinkNFSeParam&) {
                     n.Servico.Valores.ValorLiquidoNfse = Currency::FromRaw(-2500);
                 }},
        CasoLink{"cpf", 0, "%CnpjComMascara%", "P:123.456.789-01",
                 [](TNFSe&, TLinkNFSeParam& p) { Cnpj(p, "12345678901"); }},
        CasoLink{"cpfComMascara", 0, "%CnpjComMascara%", "P:123.456.789-01",
                 [](TNFSe&, TLinkNFSeParam& p) { Cnpj(p, "123.456.789-01"); }},
        CasoLink{"trezeDigitos", 0, "%CnpjComMascara%", "P:1234567800019",
                 [](TNFSe&, TLinkNFSeParam& p) { Cnpj(p, "1234567800019"); }},
        CasoLink{"cnpjAlfanumerico", 0, "%CnpjComMascara%", "P:12.ABC.345/01DE-35",
                 [](TNFSe&, TLinkNFSeParam& p) { Cnpj(p, "12ABC34501DE35"); }},
        CasoLink{"municipio", 0, "%xMunicipio%", "P:sopaulo",
                 [](TNFSe&, TLinkNFSeParam& p) { p.xMunicipio = QStringLiteral("São Paulo"); }},
        CasoLink{"codigoEData", 0, "https://x/?cv=%CodVerifSoAlfanum%&d=%DataEmissao:dd/mm/yyyy%",
                 "P:https://x/?cv=AB12c&d=04/03/2025"},
        CasoLink{"horaZerada", 0, "%DataEmissao:hh:nn%", "P:00:00"},
        CasoLink{"formatoVazio", 0, "%DataEmissao:%", "P:04/03/2025"},
        CasoLink{"mesmaDataDuasVezes", 0, "%DataEmissao:yyyymmdd%/%DataEmissao:yyyymmdd%",
                 "P:20250304/20250304"},
        CasoLink{"segundaDataFica", 0, "%DataEmissao:dd%-%DataEmissao:yyyy%",
                 "P:04-%DataEmissao:yyyy%"},
        CasoLink{"dataSemFechamento", 0, "d=%DataEmissao:dd", "P:d=%DataEmissao:dd"},
        CasoLink{"valorDoChamadorVence", 0, "%NumeroNFSe%/%CodVerif%", "P:999/AB-12.c",
                 [](TNFSe&, TLinkNFSeParam& p) { p.NumNFSe = QStringLiteral("999"); }},
        CasoLink{"valoresVazios", 0, "[%NumeroNFSe%][%Cnpj%][%CnpjComMascara%]", "P:[][][]",
                 [](TNFSe& n, TLinkNFSeParam&) {
                     n.Numero.clear();
                     n.Prestador.IdentificacaoPrestador.CpfCnpj.clear();
                 }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(NFSeModelo, LinkKeepsTheValuesItFilledInAndNeedsAParameter) {
    TNFSe n;
    NotaBase(n);
    EXPECT_EQ(n.LinkNFSe(nullptr), QString());
    TLinkNFSeParam p;
    p.ProLinkURL = QStringLiteral("%Cnpj%");
    p.NumNFSe = QStringLiteral("999");
    EXPECT_EQ(n.LinkNFSe(&p), "12345678000190");
    EXPECT_EQ(p.NumNFSe, "999");
    EXPECT_EQ(p.CodVerificacao, "AB-12.c");
    EXPECT_EQ(p.ChaveAcesso, n.ChaveAcesso);
    EXPECT_EQ(p.ValorServico, "1500,5");
    EXPECT_EQ(p.CNPJ, "12345678000190");
    EXPECT_EQ(p.InscMun, "IM-77");
    EXPECT_EQ(p.ID, "NFS3550308");
    EXPECT_TRUE(p.xMunicipio.isEmpty());
}

}  // namespace
}  // namespace nfse::library
