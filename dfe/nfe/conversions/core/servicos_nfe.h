#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"

// Request kinds and their web-service names, schema kinds and the base names of their schema
// files, event codes of the NF-e, model, layout and QR-code versions, and the authorised
// status codes. Free functions without state; the lookup rules are those of conversao_nfe.h.

namespace dfe::nfe {

// Request kind, web-service name (empty for the address kinds) and schema kind.
#define NFE_LIST_TLayOut(X)                                               \
    X(LayNfeRecepcao, "NfeRecepcao", schNfe)                              \
    X(LayNfeRetRecepcao, "NfeRetRecepcao", schconsReciNFe)                \
    X(LayNfeCancelamento, "NfeCancelamento", schcancNFe)                  \
    X(LayNfeInutilizacao, "NfeInutilizacao", schInutNFe)                  \
    X(LayNfeConsulta, "NfeConsultaProtocolo", schconsSitNFe)              \
    X(LayNfeStatusServico, "NfeStatusServico", schconsStatServ)           \
    X(LayNfeCadastro, "NfeConsultaCadastro", schconsCad)                  \
    X(LayNFeCCe, "RecepcaoEvento", schenvEvento)                          \
    X(LayNFeEvento, "RecepcaoEvento", schenvEvento)                       \
    X(LayNFeEventoAN, "RecepcaoEvento", schenvEvento)                     \
    X(LayNFeConsNFeDest, "NfeConsultaDest", schconsNFeDest)               \
    X(LayNFeDownloadNFe, "NfeDownloadNF", schdownloadNFe)                 \
    X(LayNfeAutorizacao, "NfeAutorizacao", schNfe)                        \
    X(LayNfeRetAutorizacao, "NfeRetAutorizacao", schretEnviNFe)           \
    X(LayAdministrarCSCNFCe, "AdministrarCSCNFCe", schadmCscNFCe)         \
    X(LayDistDFeInt, "NFeDistribuicaoDFe", schdistDFeInt)                 \
    X(LayNFCeEPEC, "EventoEPEC", scheventoEPEC)                           \
    X(LayNFeURLQRCode, "", schErro)                                       \
    X(LayURLConsultaNFe, "", schErro)                                     \
    X(LayURLConsultaNFCe, "", schErro)                                    \
    X(LayNFCeListagemChaves, "NFCeListagemChaves", schnfceListagemChaves) \
    X(LayNFCeDownloadXML, "NFCeDownloadXML", schnfceDownloadXML)

#define NFE_LIST_TSchemaNFe(X)                                                                     \
    X(schErro)                                                                                     \
    X(schNfe) X(schcancNFe) X(schInutNFe) X(schEnvCCe) X(schEnvEventoCancNFe) X(                   \
        schEnvConfRecebto) X(schEnvEPEC) X(schconsReciNFe) X(schconsSitNFe) X(schconsStatServ)     \
        X(schconsCad) X(schenvEvento) X(schconsNFeDest) X(schdownloadNFe) X(schretEnviNFe) X(      \
            schadmCscNFCe) X(schdistDFeInt) X(scheventoEPEC) X(schCancSubst) X(schPedProrrog1)     \
            X(schPedProrrog2) X(schCanPedProrrog1) X(schCanPedProrrog2) X(                         \
                schManifDestConfirmacao) X(schManifDestCiencia) X(schManifDestDesconhecimento)     \
                X(schManifDestOperNaoRealizada) X(schCompEntrega) X(schCancCompEntrega) X(         \
                    schAtorInteressadoNFe) X(schInsucessoEntregaNFe) X(schCancInsucessoEntregaNFe) \
                    X(schConcFinanceira) X(schCancConcFinanceira) X(schCancGenerico)               \
                        X(schPagIntegLibCredPresAdq) X(schImporALCZFM)                             \
                            X(schPerecPerdaRouboFurtoTranspContratFornec)                          \
                                X(schFornecNaoRealizPagAntec) X(schSolicApropCredPres)             \
                                    X(schDestItemConsPessoal)                                      \
                                        X(schPerecPerdaRouboFurtoTranspContratAqu) X(              \
                                            schAceiteDebitoApuracaoNotaCredito)                    \
                                            X(schImobilizacaoItem) X(schSolicApropCredCombustivel) \
                                                X(schSolicApropCredBensServicos)                   \
                                                    X(schManifPedTransfCredIBSSucessao)            \
                                                        X(schManifPedTransfCredCBSSucessao)        \
                                                            X(schAtualizacaoDataPrevisaoEntrega)   \
                                                                X(schevVincPgto)                   \
                                                                    X(schnfceListagemChaves)       \
                                                                        X(schnfceDownloadXML)

#define NFE_LAYOUT_MEMBER(m, servico, schema) m,
enum class TLayOut : std::uint8_t { NFE_LIST_TLayOut(NFE_LAYOUT_MEMBER) };
enum class TSchemaNFe : std::uint8_t { NFE_LIST_TSchemaNFe(DFE_ENUM_MEMBER1) };

enum class TModeloDF : std::uint8_t { moNFe, moNFCe };
enum class TVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum class TVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };

// Web-service name; "RecepcaoEvento" for the three event kinds, empty for the address kinds.
QString LayOutToServico(TLayOut value);
// "RecepcaoEvento" reads as LayNFeCCe; an unknown name gives ok false and LayNfeRecepcao.
TLayOut ServicoToLayOut(bool& ok, const QString& servico);
TSchemaNFe LayOutToSchema(TLayOut value);
// The member name without its "sch" prefix ("Nfe", "consReciNFe", "Erro").
QString SchemaNFeToStr(TSchemaNFe value);
// "e110110" and the like for the event schemas; empty for every other kind.
QString SchemaEventoToStr(TSchemaNFe value);
// The base name of the schema of a web service ("envEvento" for "RecepcaoEvento"), empty for a
// name that is no service.
QString SchemaDoServico(const QString& servico);

// The NF-e's event codes; an unknown code gives ok false and teNaoMapeado.
TFxTipoEvento StrToTpEventoNFe(bool& ok, const QString& s);
// Registers StrToTpEventoNFe for the document kind "NFe" in the core's registry. Every program
// that uses the library calls it once at start, before any document is read; the registry
// keeps the first registration of a kind.
void RegistrarConversoesNFe();

QString ModeloDFToStr(TModeloDF value);
TModeloDF StrToModeloDF(bool& ok, const QString& s);
QString ModeloDFToPrefixo(TModeloDF value);  // "NFCe" for moNFCe, else "NFe"
QString VersaoDFToStr(TVersaoDF value);
TVersaoDF StrToVersaoDF(bool& ok, const QString& s);
// Below 3 gives ve200, [3, 3.1) ve300, [3.1, 4) ve310, from 4 ve400; not a number gives ok
// false and ve310.
TVersaoDF DblToVersaoDF(bool& ok, double value);
double VersaoDFToDbl(TVersaoDF value);
QString VersaoQrCodeToStr(TVersaoQrCode value);
TVersaoQrCode StrToVersaoQrCode(bool& ok, const QString& s);
double VersaoQrCodeToDbl(TVersaoQrCode value);

// 100, 120 and 150.
bool CStatAutorizado(int cStat);

}  // namespace dfe::nfe
