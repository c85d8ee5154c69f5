#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"

// Request layouts of the CT-e web services with their service names (the keys of the
// service-endpoint table) and request schemas, the schema kinds and the base names of their
// files, and the CT-e event codes. Free functions without state; the lookup rules are those of
// conversao_cte.h.

namespace transport::cte {

#define CTE_LIST_TSchemaCTe(X)                                                                     \
    X(schErro)                                                                                     \
    X(schCTe)                                                                                      \
    X(schCTeOS) X(schGTVe) X(schcancCTe) X(schInutCTe) X(schEventoCTe) X(schCTeSimp)               \
        X(schconsReciCTe) X(schconsSitCTe) X(schconsStatServCTe) X(schconsCad) X(schcteModalAereo) \
            X(schcteModalAquaviario) X(schcteModalDutoviario) X(schcteModalFerroviario)            \
                X(schcteModalRodoviario) X(schcteMultiModal) X(schevEPECCTe) X(schevCancCTe)       \
                    X(schevRegMultimodal) X(schevCCeCTe) X(schdistDFeInt)                          \
                        X(schcteModalRodoviarioOS) X(schevPrestDesacordo) X(schevGTV)              \
                            X(schevCECTe) X(schevCancCECTe) X(schevCancPrestDesacordo)             \
                                X(schevIECTe) X(schevCancIECTe) X(schevVincPgto)                   \
                                    X(schevCancVincPgto) X(schevApropriaCredPres)                  \
                                        X(schevEstornoApropCredPres)

// Layout, service name (empty: an address without a service) and request schema.
#define CTE_LIST_TLayOutCTe(X)                                     \
    X(LayCTeRecepcao, "CTeRecepcao", schCTe)                       \
    X(LayCTeRetRecepcao, "CTeRetRecepcao", schconsReciCTe)         \
    X(LayCTeCancelamento, "CTeCancelamento", schcancCTe)           \
    X(LayCTeInutilizacao, "CTeInutilizacao", schInutCTe)           \
    X(LayCTeConsulta, "CTeConsultaProtocolo", schconsSitCTe)       \
    X(LayCTeStatusServico, "CTeStatusServico", schconsStatServCTe) \
    X(LayCTeCadastro, "CTeConsultaCadastro", schconsCad)           \
    X(LayCTeEvento, "RecepcaoEvento", schEventoCTe)                \
    X(LayCTeEventoAN, "RecepcaoEventoAN", schEventoCTe)            \
    X(LayCTeDistDFeInt, "CTeDistribuicaoDFe", schdistDFeInt)       \
    X(LayCTeRecepcaoOS, "CTeRecepcaoOS", schCTeOS)                 \
    X(LayCTeRecepcaoSinc, "CTeRecepcaoSinc", schCTe)               \
    X(LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe", schGTVe)              \
    X(LayCTeURLQRCode, "", schErro)                                \
    X(LayURLConsultaCTe, "", schErro)                              \
    X(LayCTeRecepcaoSimp, "CTeRecepcaoSimp", schCTeSimp)

#define CTE_SCHEMA_MEMBER(m) m,
#define CTE_LAYOUT_MEMBER(m, servico, schema) m,
enum class TSchemaCTe : std::uint8_t { CTE_LIST_TSchemaCTe(CTE_SCHEMA_MEMBER) };
enum class TLayOutCTe : std::uint8_t { CTE_LIST_TLayOutCTe(CTE_LAYOUT_MEMBER) };

// The service name; empty for LayCTeURLQRCode and LayURLConsultaCTe.
QString LayOutCTeToServico(TLayOutCTe value);
// The layout of a service name; an unknown name gives LayCTeRecepcao with ok false.
TLayOutCTe ServicoToLayOutCTe(bool& ok, const QString& servico);
// The request schema; schErro for the layouts without one.
TSchemaCTe LayOutCTeToSchema(TLayOutCTe value);
// The member name without "sch": "CTe", "consReciCTe", "evCancCTe", "Erro".
QString SchemaCTeToStr(TSchemaCTe value);

// The event type of a six-digit CT-e event code; a code of no CT-e event gives teNaoMapeado
// with ok false.
dfe::TFxTipoEvento StrToTpEventoCTe(bool& ok, const QString& codigo);
// Registers StrToTpEventoCTe for the document kind "CTe" in the core's registry. Every program
// that uses the library calls it once at start, before any document is read; the registry
// keeps the first registration of a kind.
void RegistrarConversoesCTe();

}  // namespace transport::cte
