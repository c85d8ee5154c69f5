#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"
#include "transport/shared/documento/core/documento_transporte_codigos.h"

// The web-service layouts of a transport document family and its event codes, built from the
// family's lists: the layout list LISTA(X) gives X(member, service name, request schema) in
// member order and the schema list LISTA(X) gives X(member) in member order.
// - service name to layout compares ignoring case, first equal name wins (ok true), else the
//   first layout with ok false; layout to service name empty for a layout without one;
// - layout to schema by ordinal, the first schema (schErro) outside the layouts;
// - schema to text: the member's name without "sch", empty outside the schemas;
// - event code to type over the family's own types, each with the fiscal core's code of its
//   type: first equal code wins (ok true), else the first type with ok false.

namespace transport::documento {

// The fiscal core's code table over rows known only at run time: the (code, value) pair that
// `linha` gives of each row, in row order.
template <class Linhas, class Linha>
dfe::TTabelaCodigos TabelaDeCodigosLidos(const Linhas& linhas, Linha linha) {
    QStringList codigos;
    QList<int> valores;
    for (const auto& l : linhas) {
        auto [codigo, valor] = linha(l);
        codigos.append(codigo);
        valores.append(valor);
    }
    return dfe::TTabelaCodigos(codigos, valores);
}

template <class Layout, class Schema>
class TTabelaServicosTransporte {
public:
    struct TLinha {
        Layout layout;
        const char* servico;
        Schema schema;
    };

    TTabelaServicosTransporte(std::initializer_list<TLinha> linhas,
                              std::initializer_list<const char*> nomesSchema)
        : linhas_(linhas),
          nomesSchema_(nomesSchema),
          servicos_(TabelaDeCodigosLidos(linhas, [](const TLinha& l) {
              return std::pair{QString::fromUtf8(l.servico), static_cast<int>(l.layout)};
          })) {}

    QString Servico(Layout value) const { return servicos_.Codigo(static_cast<int>(value)); }
    Layout DoServico(bool& ok, const QString& servico) const {
        return static_cast<Layout>(servicos_.Valor(ok, servico));
    }
    Schema SchemaDe(Layout value) const {
        const auto i = static_cast<std::size_t>(value);
        return i < linhas_.size() ? linhas_[i].schema : Schema{};
    }
    QString NomeSchema(Schema value) const {
        const auto i = static_cast<std::size_t>(value);
        return i < nomesSchema_.size() ? QString::fromLatin1(nomesSchema_[i]).mid(3) : QString();
    }

private:
    std::vector<TLinha> linhas_;
    std::vector<const char*> nomesSchema_;
    dfe::TTabelaCodigos servicos_;
};

// The codes of a family's event types, in the family's order, each the fiscal core's code of its
// type. Built once by each family: every event read looks its type up here.
template <std::size_t N>
dfe::TTabelaCodigos CodigosDosTiposEvento(const dfe::TFxTipoEvento (&tipos)[N]) {
    return TabelaDeCodigosLidos(tipos, [](dfe::TFxTipoEvento t) {
        return std::pair{CodigoDoTipoEvento(t), static_cast<int>(t)};
    });
}

// The event type of a code among a family's event codes.
inline dfe::TFxTipoEvento TipoEventoDoCodigo(bool& ok, const QString& codigo,
                                             const dfe::TTabelaCodigos& codigos) {
    return static_cast<dfe::TFxTipoEvento>(codigos.Valor(ok, codigo));
}

// The event type of a code among a family's event types (`tipos`, in the family's order); the
// codes are built on the first call.
template <const auto& tipos>
dfe::TFxTipoEvento TipoEventoDaFamilia(bool& ok, const QString& codigo) {
    static const dfe::TTabelaCodigos codigos = CodigosDosTiposEvento(tipos);
    return TipoEventoDoCodigo(ok, codigo, codigos);
}

#define DOC_TRANSP_SERVICO(m, servico, schema) {L::m, servico, S::schema},
#define DOC_TRANSP_NOME_SCHEMA(m) #m,

// Defines a family's services table (Servicos followed by the layout type's name, in an unnamed
// namespace) and its four lookups from its two lists.
#define DOC_TRANSP_DEFINIR_SERVICOS(Layout, LISTA_LAYOUT, Schema, LISTA_SCHEMA, ToServico,      \
                                    ServicoTo, ToSchema, SchemaToStr)                           \
    namespace {                                                                                 \
    const transport::documento::TTabelaServicosTransporte<Layout, Schema>& Servicos##Layout() { \
        using L = Layout;                                                                       \
        using S = Schema;                                                                       \
        static const transport::documento::TTabelaServicosTransporte<L, S> servicos(            \
            {LISTA_LAYOUT(DOC_TRANSP_SERVICO)}, {LISTA_SCHEMA(DOC_TRANSP_NOME_SCHEMA)});        \
        return servicos;                                                                        \
    }                                                                                           \
    }                                                                                           \
    QString ToServico(Layout value) {                                                           \
        return Servicos##Layout().Servico(value);                                               \
    }                                                                                           \
    Layout ServicoTo(bool& ok, const QString& servico) {                                        \
        return Servicos##Layout().DoServico(ok, servico);                                       \
    }                                                                                           \
    Schema ToSchema(Layout value) {                                                             \
        return Servicos##Layout().SchemaDe(value);                                              \
    }                                                                                           \
    QString SchemaToStr(Schema value) {                                                         \
        return Servicos##Layout().NomeSchema(value);                                            \
    }

}  // namespace transport::documento
