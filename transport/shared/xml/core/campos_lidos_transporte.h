#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/currency.h"

// The groups the readers of the CT-e and the MDF-e fill member by member from their children,
// as tables: one entry a member, read in the table's order by the family's reading of its kind.

namespace transport {

// A member of the group G and the tag of the child it is read from. The child's text is read as
// the family reads a member of that type, unless the entry names the kind (a value of other
// places, a number that must be whole); a double member always names it (its places, or a date
// or time), and a table that leaves it out does not compile.
template <class G>
struct TCampoLido {
    template <class V, class B>
    requires std::is_base_of_v<B, G>
    constexpr TCampoLido(V B::*membro, const char* tag,
                         std::optional<dfe::TFxTipoCampo> tipo = std::nullopt)
        : membro(static_cast<V G::*>(membro)), tag(tag), tipo(tipo) {
        if (std::is_same_v<V, double> && !tipo)
            throw "a double member names the kind of its text";
    }

    std::variant<QString G::*, int G::*, platform::base::Currency G::*, double G::*> membro;
    const char* tag;
    std::optional<dfe::TFxTipoCampo> tipo;
};

// Reads each entry's child of no into its member of g, in the table's order, through the
// family's reading ler(no, tag, tipo, valor), valor the member itself.
template <class G, std::size_t N, class Leitor>
void LerCamposTransporte(const dfe::TFxXmlNode* no, G& g, const TCampoLido<G> (&campos)[N],
                         const Leitor& ler) {
    for (const TCampoLido<G>& c : campos)
        std::visit([&](auto membro) { ler(no, c.tag, c.tipo, g.*membro); }, c.membro);
}

// A code of the family's tables that never fails: an unknown one (the empty one included) gives
// the enumeration's first value.
template <typename E>
E CodigoOuPrimeiro(E (*conversao)(bool&, const QString&), const QString& codigo) {
    bool ok = false;
    return conversao(ok, codigo);
}

// The kind an entry names for its member's text, when it names one.
using TTipoLido = std::optional<dfe::TFxTipoCampo>;

// What a family's reader (Leitor, deriving from this) gives its groups by their tables: it
// reads a member with LerValor(no, tag, tipo, valor) and finds a node's children of a name with
// Filhos(no, tag), both reachable from here.
template <class Leitor>
class TLeituraPorCampos {
protected:
    template <class G>
    using Campo = TCampoLido<G>;

    // The reader's reading of one member, as the shared groups take it.
    auto Ler() const {
        return [this](const dfe::TFxXmlNode* no, const char* tag, TTipoLido tipo, auto& valor) {
            leitor().LerValor(no, tag, tipo, valor);
        };
    }
    template <class G, std::size_t N>
    void LerCampos(const dfe::TFxXmlNode* no, G& g, const Campo<G> (&campos)[N]) const {
        LerCamposTransporte(no, g, campos, Ler());
    }
    // The group's members when the group is present; an absent one keeps what it held.
    template <class G, std::size_t N>
    void LerGrupo(const dfe::TFxXmlNode* no, G& g, const Campo<G> (&campos)[N]) const {
        if (no)
            LerCampos(no, g, campos);
    }
    // Each child of pai named tag read by the table into a new entry of the list.
    template <class Lista, class G, std::size_t N>
    void LerItens(const dfe::TFxXmlNode* pai, const char* tag, Lista& lista,
                  const Campo<G> (&campos)[N]) const {
        for (const dfe::TFxXmlNode* n : leitor().Filhos(pai, tag))
            LerCampos(n, lista.New(), campos);
    }

private:
    const Leitor& leitor() const { return static_cast<const Leitor&>(*this); }
};

// The address's fields both layouts share, street to state.
template <class Endereco, class Leitor>
void LerEnderecoTransporte(const dfe::TFxXmlNode* no, Endereco& e, const Leitor& ler) {
    using E = Endereco;
    static constexpr TCampoLido<E> kCampos[] = {
        {&E::xLgr, "xLgr"}, {&E::nro, "nro"},   {&E::xCpl, "xCpl"}, {&E::xBairro, "xBairro"},
        {&E::cMun, "cMun"}, {&E::xMun, "xMun"}, {&E::CEP, "CEP"},   {&E::UF, "UF"}};
    LerCamposTransporte(no, e, kCampos, ler);
}

// A vehicle's owner: its document, the registrations its group holds (RNTRC, or TAF and
// NroRegEstadual), name, state registration, state, and its kind (an unknown one raises the
// core's message).
template <class Proprietario, class Leitor>
void LerProprietarioTransporte(const dfe::TFxXmlNode* no, Proprietario& p, const Leitor& ler) {
    using P = Proprietario;
    p.CNPJCPF = dfe::ObterCNPJCPF(no);
    if constexpr (requires { p.RNTRC; }) {
        static constexpr TCampoLido<P> kRegistro[] = {{&P::RNTRC, "RNTRC"}};
        LerCamposTransporte(no, p, kRegistro, ler);
    } else {
        static constexpr TCampoLido<P> kRegistro[] = {{&P::TAF, "TAF"},
                                                      {&P::NroRegEstadual, "NroRegEstadual"}};
        LerCamposTransporte(no, p, kRegistro, ler);
    }
    static constexpr TCampoLido<P> kCampos[] = {
        {&P::xNome, "xNome"}, {&P::IE, "IE"}, {&P::UF, "UF"}};
    LerCamposTransporte(no, p, kCampos, ler);
    QString tipo;
    ler(no, "tpProp", std::nullopt, tipo);
    p.tpProp = dfe::StrTotpProp(tipo);
}

}  // namespace transport
