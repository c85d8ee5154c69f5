#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "dfe/xml/core/xml_writer.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The fields of a group as rows of a table, and the groups of a list, each written by one loop:
// the CT-e and MDF-e writers give each group's rows (kind, id, tag, sizes, occurrence, value and
// description) in layout order, and each list's limit.

namespace transport {

// A field's value as the field writer takes it; money goes in as its own kind, so that the
// decimal kinds format it.
struct TValorCampo : QVariant {
    using QVariant::QVariant;
    TValorCampo(const QVariant& v) : QVariant(v) {}
    TValorCampo(platform::base::Currency v) : QVariant(QVariant::fromValue(v)) {}
};

// A field's description for its alerts, from a literal or a text.
struct TDescricaoCampo {
    TDescricaoCampo() = default;
    TDescricaoCampo(const char* texto) : texto(QString::fromUtf8(texto)) {}
    TDescricaoCampo(const QString& texto) : texto(texto) {}
    QString texto;
};

// One field of a group: what the field writer takes, in its order.
struct TCampoTransporte {
    dfe::TFxTipoCampo tipo;
    const char* id;
    const char* tag;
    int min;
    int max;
    int ocorrencia;
    TValorCampo valor;
    TDescricaoCampo descricao = {};
};

// A date or date-time of the model as the date kinds take it (the zero date writes nothing).
inline QVariant DataDoCampo(platform::base::TDateTime valor) {
    return platform::base::TDateTimeToDateTime(valor);
}

// Writes the fields into `n`, in order; a field the writer leaves out is skipped.
void AnexarCampos(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n,
                  std::initializer_list<TCampoTransporte> campos);

// The group `nome` holding the fields, in order.
std::unique_ptr<dfe::TFxXmlNode> GrupoDeCampos(dfe::TFxXmlWriter& escritor, const char* nome,
                                               std::initializer_list<TCampoTransporte> campos);

// The alert of a list longer than its maximum (a maximum of two written "02", as the layouts
// write it).
void AlertaOcorrenciasTransporte(dfe::TFxXmlWriter& escritor, int quantidade, int maximo,
                                 const char* id, const char* tag,
                                 const QString& descricao = QString());

// The groups of a list's items, each written by `gerar` (none for an item it leaves out).
template <class Lista, class Gerar>
std::vector<std::unique_ptr<dfe::TFxXmlNode>> GruposDaLista(Lista& lista, Gerar gerar) {
    std::vector<std::unique_ptr<dfe::TFxXmlNode>> r;
    for (int i = 0; i < lista.Count(); ++i)
        if (std::unique_ptr<dfe::TFxXmlNode> no = gerar(lista.Items(i)))
            r.push_back(std::move(no));
    return r;
}

// The limit of a list: its maximum, with the id, tag and description of its alert.
struct TLimiteLista {
    int maximo;
    const char* id;
    const char* tag;
    TDescricaoCampo descricao = {};
};

// The groups of a list's items, then the alert of a list longer than its limit.
template <class Lista, class Gerar>
std::vector<std::unique_ptr<dfe::TFxXmlNode>> GruposDaLista(dfe::TFxXmlWriter& escritor,
                                                            Lista& lista,
                                                            const TLimiteLista& limite,
                                                            Gerar gerar) {
    std::vector<std::unique_ptr<dfe::TFxXmlNode>> r = GruposDaLista(lista, gerar);
    AlertaOcorrenciasTransporte(escritor, lista.Count(), limite.maximo, limite.id, limite.tag,
                                limite.descricao.texto);
    return r;
}

// The same, appended to `n` in order.
template <class Lista, class Gerar>
void AnexarLista(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n, Lista& lista,
                 const TLimiteLista& limite, Gerar gerar) {
    for (std::unique_ptr<dfe::TFxXmlNode>& no : GruposDaLista(escritor, lista, limite, gerar))
        if (n)
            n->AppendChild(std::move(no));
}

}  // namespace transport
