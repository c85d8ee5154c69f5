/*
 * Gives the library its shared set of states, layouts, tax situations, methods and providers, as
 * scoped enumerations one byte wide. No member has an explicit number, so each type counts from 0
 * in the order written, and a zeroed variable holds the first member, whatever that one means. The
 * provider type alone is built from a macro list, which funcoes_nfse.cpp expands a second time
 * into a table of names; that shared order ties StrToProvedor and ProvedorToStr to the values.
 */
#pragma once

#include <cstdint>

// Enumerations of the NFS-e library that have no code conversion of their own: state and
// configuration values used by name, and those whose texts a provider's conversions give.

namespace nfse::library {

// TMetodo lists similar operations in another order: stNFSeCancelamento is 4 here, tmCancelarNFSe
// is 8 there. Map between the two by name, never by number.
enum class TStatusFxNFSe : std::uint8_t {
    stNFSeIdle,
    stNFSeRecepcao,
    stNFSeConsultaSituacao,
    stNFSeConsulta,
    stNFSeCancelamento,
    stNFSeSubstituicao,
    stNFSeImprimir,
    stNFSeEmail,
    stNFSeAbrirSessao,
    stNFSeFecharSessao,
    stNFSeAguardaProcesso,
    stNFSeEnvioWebService,
    stNFSeGerarToken,
    stNFSeConsultarEvento,
    stNFSeConsultarDFe,
    stNFSeConsultarParam,
    stNFSeConsultarSeqRps,
    stNFSeConsultarLinkNFSe,
    stNFSEObterDANFSE
};
enum class TStatusRPS : std::uint8_t { srNormal, srCancelado };
enum class TtpXML : std::uint8_t { txmlRPS, txmlNFSe, txmlEspelho };
// ExtensaoFormatoArq turns these into file endings; tfaXml, the zero value, gives the same ".xml"
// as its fallback.
enum class TFormatoArq : std::uint8_t { tfaXml, tfaJson, tfaTxt };
// A bool can't stand in for these three states: taConfigProvedor, the zero value, is a choice of
// its own beside signing and not signing.
enum class TAssinaturas : std::uint8_t { taConfigProvedor, taAssinar, taNaoAssinar };
enum class TTipoDANFSE : std::uint8_t { tpGeral, tpPadraoNacional };
// Not interchangeable with TLayoutNFSe: the number 1 is loProprio here but lnfsPadraoNacionalv1
// there.
enum class TLayout : std::uint8_t { loABRASF, loProprio, loPadraoNacional };
// Suspension is split into two members, 5 and 6, so a test for any suspension has to name both.
enum class TnfseExigibilidadeISS : std::uint8_t {
    exiExigivel,
    exiNaoIncidencia,
    exiIsencao,
    exiExportacao,
    exiImunidade,
    exiSuspensaDecisaoJudicial,
    exiSuspensaProcessoAdministrativo,
    exiISSFixo
};
// The catch-all retOutros stands at 14, not at the end, and further regimes go on to 23; a range
// check that stops at retOutros would drop nine of them.
enum class TnfseRegimeEspecialTributacao : std::uint8_t {
    retNenhum,
    retMicroempresaMunicipal,
    retEstimativa,
    retSociedadeProfissionais,
    retCooperativa,
    retMicroempresarioIndividual,
    retMicroempresarioEmpresaPP,
    retLucroReal,
    retLucroPresumido,
    retSimplesNacional,
    retImune,
    retEmpresaIndividualRELI,
    retEmpresaPP,
    retMicroEmpresario,
    retOutros,
    retMovimentoMensal,
    retISSQNAutonomos,
    retISSQNSociedade,
    retNotarioRegistrador,
    retTribFaturamentoVariavel,
    retFixo,
    retIsencao,
    retExigibSuspensaJudicial,
    retExigibSuspensaAdm
};
// The affirmative comes first, so snSim is 0 and snNao is 1. A cast to or from bool therefore
// gives the opposite answer; compare with the member instead.
enum class TnfseSimNao : std::uint8_t { snSim, snNao };
// Adds snoNenhum at 2 for no answer. Zero is snoSim, so an unanswered field has to be set
// explicitly.
enum class TnfseSimNaoOpc : std::uint8_t { snoSim, snoNao, snoNenhum };
enum class TnfseCondicaoPagamento : std::uint8_t {
    cpAVista,
    cpNaApresentacao,
    cpAPrazo,
    cpCartaoCredito,
    cpCartaoDebito,
    cpDeposito,
    cpCheque,
    cpPIX
};
// Unlike TDeducaoPor, the empty choice comes last: trNone is 3 and a zeroed value is trRPS.
enum class TTipoRPS : std::uint8_t { trRPS, trNFConjugada, trCupom, trNone };
// The order is not that of a lot's progress: sLoteEmProcessamento is 5, after the processed
// outcomes at 2 to 4. Compare with the members, not by < or >.
enum class TSituacaoLoteRps : std::uint8_t {
    sLoteNaoRecibo,
    sLoteNaoProcessado,
    sLoteProcessadoErro,
    sLoteProcessadoSucesso,
    sLoteProcessadoAviso,
    sLoteEmProcessamento,
    sLoteValidado,
    sLoteImportado
};
enum class TDeducaoPor : std::uint8_t { dpNenhum, dpPercentual, dpValor };
// Members that look alike are distinct values: tdValor is 3 and tdDeducaoVal 12, tdPercentual is 5
// and tdPercMateriais 6.
enum class TTipoDeducao : std::uint8_t {
    tdNenhum,
    tdMateriais,
    tdSubEmpreitada,
    tdValor,
    tdVeiculacao,
    tdPercentual,
    tdPercMateriais,
    tdIntermediacao,
    tdEquipamento,
    tdServicos,
    tdConstrucaoCivil,
    tdMercadorias,
    tdDeducaoVal,
    tdDecisJudicial,
    tdDeducaoIncentivoFiscal
};
// stNenhum is 3, so a zeroed field reads as stRetencao, that is as withheld tax, and has to be set
// explicitly.
enum class TnfseSituacaoTributaria : std::uint8_t {
    stRetencao,
    stNormal,
    stSubstituicao,
    stNenhum,
    stRetidoForaMunicipio,
    stDevidoForaMunicipioNaoRetido
};
enum class TnfseResponsavelRetencao : std::uint8_t {
    rtTomador,
    rtPrestador,
    rtIntermediario,
    rtNenhum
};
// The first eight members alternate inside and outside the municipality, even numbers inside and
// odd ones outside: immune is 4 inside and 5 outside. From ttExpServicos at 8 on, the pairing
// ends.
enum class TTipoTributacaoRPS : std::uint8_t {
    ttTribnoMun,
    ttTribforaMun,
    ttTribnoMunIsento,
    ttTribforaMunIsento,
    ttTribnoMunImune,
    ttTribforaMunImune,
    ttTribnoMunSuspensa,
    ttTribforaMunSuspensa,
    ttExpServicos,
    ttSimplesNacional,
    ttRetidonoMun
};
enum class TTributacao : std::uint8_t {
    ttIsentaISS,
    ttNaoIncidencianoMunic,
    ttImune,
    ttExigibilidadeSusp,
    ttNaoTributavel,
    ttTributavel,
    ttTributavelFixo,
    ttTributavelSN,
    ttMEI
};
// The first four combine two choices, formatting and the zero on the left; filsNaoSeAplica belongs
// to neither and needs its own branch in a switch.
enum class TFormatoItemListaServico : std::uint8_t {
    filsComFormatacao,
    filsSemFormatacao,
    filsComFormatacaoSemZeroEsquerda,
    filsSemFormatacaoSemZeroEsquerda,
    filsNaoSeAplica
};
enum class TSituacaoTrib : std::uint8_t {
    tsTributadaNoPrestador,
    tsTibutadaNoTomador,
    tsIsenta,
    tsImune,
    tsNaoTributada,
    tsFixo,
    tsOutroMunicipio
};
// Zero is tpPFNaoIdentificada, so an unfilled person counts as unidentified and not as a company.
enum class TTipoPessoa : std::uint8_t {
    tpPFNaoIdentificada,
    tpPF,
    tpPJdoMunicipio,
    tpPJforaMunicipio,
    tpPJforaPais
};
// tmTeste and tmTodos sit in the middle, at 15 and 16, with further methods from tmGerarToken at
// 17 to tmObterDANFSE at 25. A loop over the operations can't take tmTodos as its end and has to
// step over both.
enum class TMetodo : std::uint8_t {
    tmRecepcionar,
    tmConsultarSituacao,
    tmConsultarLote,
    tmConsultarNFSePorRps,
    tmConsultarNFSe,
    tmConsultarNFSePorFaixa,
    tmConsultarNFSeServicoPrestado,
    tmConsultarNFSeServicoTomado,
    tmCancelarNFSe,
    tmGerar,
    tmGerarLote,
    tmRecepcionarSincrono,
    tmSubstituirNFSe,
    tmAbrirSessao,
    tmFecharSessao,
    tmTeste,
    tmTodos,
    tmGerarToken,
    tmEnviarEvento,
    tmConsultarEvento,
    tmConsultarDFe,
    tmConsultarParam,
    tmConsultarSeqRps,
    tmConsultarLinkNFSe,
    tmConsultarNFSePorChave,
    tmObterDANFSE
};
enum class TmodoEnvio : std::uint8_t {
    meAutomatico,
    meLoteAssincrono,
    meLoteSincrono,
    meUnitario,
    meTeste
};
enum class TFormatoDiscriminacao : std::uint8_t { fdNenhum, fdConsolidado, fdTabulado, fdJson };
enum class TtpDedRed : std::uint8_t {
    drAlimentacao,
    drMateriais,
    drProducaoExt,
    drReembolso,
    drRepasseConsorciado,
    drRepassePlanoSaude,
    drServicos,
    drSubEmpreitada,
    drProfissionalParceiro,
    drOutrasDeducoes
};
// The national versions stand in rising order after lnfsProvedor; a later version belongs after
// lnfsPadraoNacionalv101 if comparisons by order are to hold.
enum class TLayoutNFSe : std::uint8_t {
    lnfsProvedor,
    lnfsPadraoNacionalv1,
    lnfsPadraoNacionalv101
};

// The NFS-e provider of a city; the value names are what a provider name of the city table
// is matched against (StrToProvedor).
#define NFSE_LIST_TnfseProvedor(X)                                                                                  \
    X(proNenhum)                                                                                                    \
    X(proPadraoNacional)                                                                                            \
    X(proAbaco)                                                                                                     \
    X(proABase) X(proActcon) X(proAdm) X(proADPM) X(proAEG) X(proAgape) X(proAgili) X(proAspec) X(                  \
        proAssessorPublico) X(proAsten) X(proBalker) X(proBauhaus) X(proBetha) X(proBHISS)                          \
        X(proBWSistemas) X(proCenti) X(proCIGA) X(proCitta) X(proConam) X(proContass) X(                            \
            proCoplan) X(proCTA) X(proCTAConsult) X(proDataSmart) X(proDBSeller) X(proDeISS)                        \
            X(proDesenvolve) X(proDigifred) X(proDSF) X(proeGoverneISS) X(proeISS) X(proEL) X(                      \
                proElmar) X(proEloTech) X(proEquiplano) X(proeReceita) X(proEtherium)                               \
                X(proFacundo) X(proFGMaiss) X(profintelISS) X(proFiorilli) X(proFisco) X(                           \
                    proFISSLex) X(proFuturize) X(proGeisWeb) X(progeNFe) X(proGestaoISS)                            \
                    X(proGiap) X(proGinfes) X(proGiss) X(proGovBR) X(proGovDigital) X(                              \
                        proGoverna) X(proHM2) X(proHorus) X(proiiBrasil) X(proInfisc)                               \
                        X(proIntertec) X(proIPM) X(proIsaneto) X(proISSBarueri) X(                                  \
                            proISSCamacari) X(proISSCambe) X(proISSCampinas) X(proISSCuritiba)                      \
                            X(proISSDigital) X(proISSDSF) X(proISSe) X(proISSFortaleza) X(                          \
                                proISSGoiania) X(proISSIntel) X(proISSJoinville) X(proISSLegal)                     \
                                X(proISSLencois) X(proISSMap) X(proISSNatal) X(proISSNet) X(                        \
                                    proISSPortoVelho) X(proISSRecife) X(proISSRio)                                  \
                                    X(proISSSalvador) X(proISSSaoPaulo) X(proISSSJP) X(                             \
                                        proISSVitoria) X(proKalana) X(proKeep) X(proLexsom) X(proLibre) X(proLink3) \
                                        X(proMegaSoft) X(proMetropolisWeb) X(proMitra) X(proModernizacaoPublica) X( \
                                            proNEAInformatica) X(proNFEletronica) X(proNFOnline)                    \
                                            X(proNFSeBrasil) X(proNotaInteligente) X(proPrescon) X(                 \
                                                proPriMax) X(proProdata) X(proPRODAUB) X(proPronim)                 \
                                                X(proPublica) X(proPublicSoft) X(proRLZ) X(                         \
                                                    proSaatri) X(proSafeWeb) X(proSam) X(proSetfocus)               \
                                                    X(proSH3) X(proSiam) X(proSiapNet) X(                           \
                                                        proSiappa) X(proSiapSistemas) X(proSiat)                    \
                                                        X(proSigCorp) X(proSigep) X(proSigISS) X(                   \
                                                            proSigISSWeb) X(proSilTecnologia)                       \
                                                            X(proSimple) X(                                         \
                                                                proSimplISS) X(proSintese)                          \
                                                                X(proSisPMJP) X(proSistemas4R) X(                   \
                                                                    proSmarAPD) X(proSmart4)                        \
                                                                    X(proSoftPlan) X(proSpeedGov) X(                \
                                                                        proSSInformatica) X(proSudoeste)            \
                                                                        X(proSysISS) X(proSystemPro) X(             \
                                                                            proTaxTecnologia) X(proTcheInfo)        \
                                                                            X(proTecnos) X(proThema) X(             \
                                                                                proTinus) X(proTiplan)              \
                                                                                X(proTributus) X(                   \
                                                                                    proVersaTecnologia)             \
                                                                                    X(proVirtual) X(                \
                                                                                        proWebFisco)                \
                                                                                        X(proWebISS)                \
                                                                                            X(proXTRTecnologia)

// Turns one list entry into an enumerator with its comma; a comma after the last one is allowed in
// an enumeration.
#define NFSE_PROVEDOR_MEMBRO(m) m,
// Values follow the list: proNenhum 0, proPadraoNacional 1, proAbaco 2, proABase 3. Inserting or
// moving an entry renumbers those after it, and the name table in funcoes_nfse.cpp moves with
// them. Renaming an entry also changes the text StrToProvedor accepts. The byte underneath has
// room for 256 entries.
enum class TnfseProvedor : std::uint8_t { NFSE_LIST_TnfseProvedor(NFSE_PROVEDOR_MEMBRO) };

}  // namespace nfse::library
