#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "dfe/config/core/leitura_ini.h"
#include "platform/base/ini_file.h"

// The settings of a group as a table of fields: each field names its INI key and says how it
// is written, read and copied. GravarIni, LerIni and Assign walk the table in order, so the
// order of the table is the order of the keys in the file (and of the setter calls).
namespace dfe::ini {

// The shared sections "DFe" and "Proxy", or the component's own section (SessaoIni); fields of
// the component's section are skipped while SessaoIni is empty.
enum class TSecao { DFe, Proxy, Sessao };

template <class G>
struct TCampo {
    using TGravar = std::function<void(const G&, platform::base::TIniFile&, const QString& secao,
                                       const QString& chave)>;
    // validar: the caller asked for strict reading (an invalid environment raises).
    using TLer = std::function<void(G&, const platform::base::TIniFile&, const QString& secao,
                                    const QString& chave, bool validar)>;
    using TCopiar = std::function<void(G&, const G&)>;

    TSecao Secao;
    const char* Chave;
    TGravar Gravar;
    TLer Ler;        // empty: read by another field of the table
    TCopiar Copiar;  // empty: copied by another field of the table
};

template <class G>
using TCampos = std::vector<TCampo<G>>;

inline QString NomeSecao(TSecao secao, const QString& sessao) {
    switch (secao) {
        case TSecao::DFe:
            return QStringLiteral("DFe");
        case TSecao::Proxy:
            return QStringLiteral("Proxy");
        case TSecao::Sessao:
            break;
    }
    return sessao;
}

template <class G>
void Gravar(const G& g, const TCampos<G>& campos, platform::base::TIniFile& ini,
            const QString& sessao) {
    for (const TCampo<G>& c : campos) {
        const QString secao = NomeSecao(c.Secao, sessao);
        if (!secao.isEmpty())
            c.Gravar(g, ini, secao, QString::fromLatin1(c.Chave));
    }
}

template <class G>
void Ler(G& g, const TCampos<G>& campos, const platform::base::TIniFile& ini, const QString& sessao,
         bool validar = true) {
    for (const TCampo<G>& c : campos) {
        const QString secao = NomeSecao(c.Secao, sessao);
        if (!secao.isEmpty() && c.Ler)
            c.Ler(g, ini, secao, QString::fromLatin1(c.Chave), validar);
    }
}

template <class G>
void Copiar(G& g, const G& origem, const TCampos<G>& campos) {
    for (const TCampo<G>& c : campos) {
        if (c.Copiar)
            c.Copiar(g, origem);
    }
}

// The INI text of each value type: integers and unsigned as decimal, booleans as "1"/"0";
// an unsigned value read below zero counts as zero.
inline void Escrever(platform::base::TIniFile& ini, const QString& s, const QString& k,
                     const QString& v) {
    ini.WriteString(s, k, v);
}
inline void Escrever(platform::base::TIniFile& ini, const QString& s, const QString& k, int v) {
    ini.WriteInteger(s, k, v);
}
inline void Escrever(platform::base::TIniFile& ini, const QString& s, const QString& k,
                     unsigned v) {
    ini.WriteInteger(s, k, static_cast<int>(v));
}
inline void Escrever(platform::base::TIniFile& ini, const QString& s, const QString& k, bool v) {
    ini.WriteBool(s, k, v);
}
inline QString Valor(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                     const QString& atual) {
    return ini.ReadString(s, k, atual);
}
inline int Valor(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                 int atual) {
    return ini.ReadInteger(s, k, atual);
}
inline unsigned Valor(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                      unsigned atual) {
    return static_cast<unsigned>(qMax(0, ini.ReadInteger(s, k, static_cast<int>(atual))));
}
inline bool Valor(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                  bool atual) {
    return ini.ReadBool(s, k, atual);
}

// A plain field: read only when its key is present.
template <class G, class T>
TCampo<G> Campo(TSecao secao, const char* chave, T G::*m) {
    return {
        secao, chave,
        [m](const G& g, platform::base::TIniFile& ini, const QString& s, const QString& k) {
            Escrever(ini, s, k, g.*m);
        },
        [m](G& g, const platform::base::TIniFile& ini, const QString& s, const QString& k, bool) {
            if (ini.ValueExists(s, k))
                g.*m = Valor(ini, s, k, g.*m);
        },
        [m](G& g, const G& o) { g.*m = o.*m; }};
}

// An enumerated field stored by ordinal: read only when present and inside the type.
template <class G, class E>
TCampo<G> CampoEnum(TSecao secao, const char* chave, E G::*m, int membros) {
    return {secao, chave,
            [m](const G& g, platform::base::TIniFile& ini, const QString& s, const QString& k) {
                ini.WriteInteger(s, k, static_cast<int>(g.*m));
            },
            [m, membros](G& g, const platform::base::TIniFile& ini, const QString& s,
                         const QString& k, bool) { LerEnum(ini, s, k, g.*m, membros); },
            [m](G& g, const G& o) { g.*m = o.*m; }};
}

// A setting behind a setter (which may forward it or normalise it): written from the getter,
// read through the setter only when present, copied through the setter.
template <class G, class T, class P>
TCampo<G> Propriedade(TSecao secao, const char* chave, T (G::*get)() const, void (G::*set)(P)) {
    return {secao, chave,
            [get](const G& g, platform::base::TIniFile& ini, const QString& s, const QString& k) {
                Escrever(ini, s, k, (g.*get)());
            },
            [get, set](G& g, const platform::base::TIniFile& ini, const QString& s,
                       const QString& k, bool) {
                if (ini.ValueExists(s, k))
                    (g.*set)(Valor(ini, s, k, (g.*get)()));
            },
            [get, set](G& g, const G& o) { (g.*set)((o.*get)()); }};
}

// An enumerated setting behind a setter that forwards it: the setter runs on every read, with
// the value of the file when present and inside the type, else with the current one.
template <class G, class E>
TCampo<G> PropriedadeEnum(TSecao secao, const char* chave, int membros, E (G::*get)() const,
                          void (G::*set)(E)) {
    return {secao, chave,
            [get](const G& g, platform::base::TIniFile& ini, const QString& s, const QString& k) {
                ini.WriteInteger(s, k, static_cast<int>((g.*get)()));
            },
            [get, set, membros](G& g, const platform::base::TIniFile& ini, const QString& s,
                                const QString& k, bool) {
                E v = (g.*get)();
                LerEnum(ini, s, k, v, membros);
                (g.*set)(v);
            },
            [get, set](G& g, const G& o) { (g.*set)((o.*get)()); }};
}

// A secret: written only encrypted with the installation's key, and not at all while that key
// is empty; read whether present or not (missing, or not readable with this key: empty).
template <class G>
TCampo<G> Segredo(TSecao secao, const char* chave, std::function<QByteArray(const G&)> get,
                  std::function<void(G&, const QByteArray&)> set,
                  typename TCampo<G>::TCopiar copiar) {
    return {secao, chave,
            [get](const G& g, platform::base::TIniFile& ini, const QString& s, const QString& k) {
                if (!g.Owner()->ChaveCryptINI.isEmpty())
                    ini.WriteString(s, k, g.Owner()->CifrarSegredo(get(g)));
            },
            [set](G& g, const platform::base::TIniFile& ini, const QString& s, const QString& k,
                  bool) { set(g, g.Owner()->DecifrarSegredo(ini.ReadString(s, k, QString()))); },
            std::move(copiar)};
}

}  // namespace dfe::ini
