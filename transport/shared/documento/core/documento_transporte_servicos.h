#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "dfe/codes/core/conversao.h"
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

// A code read over parallel lists (codes, values), as the fiscal core's code tables read.
class TCodigosLidos {
public:
    void Acrescentar(const QString& codigo, int valor) {
        codigos_.append(codigo);
        valores_.append(valor);
    }
    QString Codigo(int valor) const {
        return dfe::EnumeradoToStr(valor, codigos_, valores_).toString();
    }
    int Valor(bool& ok, const QString& codigo) const {
        return dfe::StrToEnumerado(ok, codigo, codigos_, valores_).toInt();
    }

private:
    QStringList codigos_;
    QVariantList valores_;
};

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
        : linhas_(linhas), nomesSchema_(nomesSchema) {
        for (const TLinha& l : linhas)
            servicos_.Acrescentar(QString::fromUtf8(l.servico), static_cast<int>(l.layout));
    }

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
    TCodigosLidos servicos_;
};

// The codes of a family's event types, in the family's order, each the fiscal core's code of its
// type. Built once by each family: every event read looks its type up here.
template <std::size_t N>
TCodigosLidos CodigosDosTiposEvento(const dfe::TFxTipoEvento (&tipos)[N]) {
    TCodigosLidos codigos;
    for (const dfe::TFxTipoEvento t : tipos)
        codigos.Acrescentar(CodigoDoTipoEvento(t), static_cast<int>(t));
    return codigos;
}

// The event type of a code among a family's event codes.
inline dfe::TFxTipoEvento TipoEventoDoCodigo(bool& ok, const QString& codigo,
                                             const TCodigosLidos& codigos) {
    return static_cast<dfe::TFxTipoEvento>(codigos.Valor(ok, codigo));
}

// The event type of a code among a family's event types (`tipos`, in the family's order); the
// codes are built on the first call.
template <const auto& tipos>
dfe::TFxTipoEvento TipoEventoDaFamilia(bool& ok, const QString& codigo) {
    static const TCodigosLidos codigos = CodigosDosTiposEvento(tipos);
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
