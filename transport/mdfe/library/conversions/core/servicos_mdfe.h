#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"

// Request layouts of the MDF-e web services with their service names (the keys of the
// service-endpoint table) and request schemas, the schema kinds whose texts name the schema
// files, and the MDF-e event codes. The lookup rules are those of conversao_mdfe.h.

namespace transport::mdfe {

#define MDFE_LIST_TSchemaMDFe(X)                                                       \
    X(schErro)                                                                         \
    X(schMDFe)                                                                         \
    X(schEventoMDFe)                                                                   \
    X(schconsReciMDFe) X(schconsSitMDFe) X(schconsStatServMDFe) X(schmdfeModalAereo)   \
        X(schmdfeModalAquaviario) X(schmdfeModalFerroviario) X(schmdfeModalRodoviario) \
            X(schevCancMDFe) X(schevEncMDFe) X(schevIncCondutorMDFe) X(schdistDFeInt)  \
                X(schconsMDFeNaoEnc) X(schevInclusaoDFeMDFe) X(schevPagtoOperMDFe)     \
                    X(schevConfirmaServMDFe) X(schevAlteracaoPagtoServMDFe)

// Layout, service name (empty: an address without a service) and request schema.
#define MDFE_LIST_TLayOutMDFe(X)                                      \
    X(LayMDFeRecepcao, "MDFeRecepcao", schMDFe)                       \
    X(LayMDFeRetRecepcao, "MDFeRetRecepcao", schconsReciMDFe)         \
    X(LayMDFeConsulta, "MDFeConsultaProtocolo", schconsSitMDFe)       \
    X(LayMDFeStatusServico, "MDFeStatusServico", schconsStatServMDFe) \
    X(LayMDFeEvento, "RecepcaoEvento", schEventoMDFe)                 \
    X(LayMDFeConsNaoEnc, "MDFeConsNaoEnc", schconsMDFeNaoEnc)         \
    X(LayMDFeDistDFeInt, "MDFeDistDFeInt", schdistDFeInt)             \
    X(LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc", schMDFe)               \
    X(LayMDFeURLQRCode, "", schErro)                                  \
    X(LayURLConsultaMDFe, "", schErro)

#define MDFE_SCHEMA_MEMBER(m) m,
#define MDFE_LAYOUT_MEMBER(m, servico, schema) m,
enum class TSchemaMDFe : std::uint8_t { MDFE_LIST_TSchemaMDFe(MDFE_SCHEMA_MEMBER) };
enum class TLayOutMDFe : std::uint8_t { MDFE_LIST_TLayOutMDFe(MDFE_LAYOUT_MEMBER) };

// The service name; empty for LayMDFeURLQRCode and LayURLConsultaMDFe.
QString LayOutToServico(TLayOutMDFe value);
// The layout of a service name (case ignored); an unknown name gives LayMDFeRecepcao with ok
// false.
TLayOutMDFe ServicoToLayOut(bool& ok, const QString& servico);
// The request schema; schErro for the layouts without one.
TSchemaMDFe LayOutToSchema(TLayOutMDFe value);
// The member name without "sch": "MDFe", "evCancMDFe", "Erro".
QString SchemaMDFeToStr(TSchemaMDFe value);

// The event type of a six-digit MDF-e event code; a code of no MDF-e event gives teNaoMapeado
// with ok false.
dfe::TFxTipoEvento StrToTpEventoMDFe(bool& ok, const QString& codigo);
// Registers StrToTpEventoMDFe for the document kind "MDFe" in the core's registry. Every
// program that uses the library calls it once at start, before any document is read; calling
// it again changes nothing.
void RegistrarConversoesMDFe();

}  // namespace transport::mdfe
