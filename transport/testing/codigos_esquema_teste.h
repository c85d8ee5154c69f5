#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace dfe {
class TFxXmlDocument;
class TFxXmlNode;
}  // namespace dfe

// The code tables of a document library against its official schemas: every code the schema
// allows for an element reads as some member, and every code a table writes is one the schema
// allows, except the codes listed per table (kept for stored documents, never written).

namespace transport::teste {

// The schemas of one entry point with the type libraries the package's schemas include.
class EsquemasXsd {
public:
    EsquemasXsd(const QString& pasta, const QString& arquivo, const QStringList& bibliotecas);
    ~EsquemasXsd();

    // The codes allowed by the alternatives separated by "|": "@Name" a named type, "a/b" every
    // element b inside an element a, "b" every element b of the file.
    QSet<QString> Codigos(const QString& alternativas) const;

private:
    void Indexar(const dfe::TFxXmlNode& n);
    void Tipo(const QString& nome, QSet<QString>& codigos) const;
    void Restricao(const dfe::TFxXmlNode& simpleType, QSet<QString>& codigos) const;
    void Elementos(const dfe::TFxXmlNode& n, const QString& elemento, QSet<QString>& codigos) const;

    std::vector<std::unique_ptr<dfe::TFxXmlDocument>> docs_;
    std::map<QString, const dfe::TFxXmlNode*> tipos_;
};

// One table against one element of one schema file.
struct CasoEsquema {
    const char* tabela;
    const char* arquivo;
    const char* elemento;
    std::function<QString(int)> paraCodigo;
    int membros;
    std::function<bool(const QString&)> le;  // the code reads as some member
    QSet<QString> foraDoEsquema;             // codes kept although the schema refuses them
};

inline void PrintTo(const CasoEsquema& c, std::ostream* os) {
    *os << c.tabela;
}

// A table whose members E write their codes with toStr; `le` tells whether a code reads.
template <typename E>
CasoEsquema Caso(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
                 int membros, std::function<bool(const QString&)> le, QSet<QString> foraDoEsquema) {
    return {tabela,
            arquivo,
            elemento,
            [toStr](int i) { return toStr(static_cast<E>(i)); },
            membros,
            std::move(le),
            std::move(foraDoEsquema)};
}

// A table with a lookup conversion (found flag).
template <typename E>
CasoEsquema C(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
              E (*strTo)(bool&, const QString&), int membros, QSet<QString> foraDoEsquema = {}) {
    const auto le = [strTo](const QString& s) {
        bool ok = false;
        strTo(ok, s);
        return ok;
    };
    return Caso(tabela, arquivo, elemento, toStr, membros, le, std::move(foraDoEsquema));
}

// A table with an exact conversion (raises on an unknown code).
template <typename E>
CasoEsquema CI(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
               E (*strTo)(const QString&), int membros) {
    const auto le = [strTo](const QString& s) {
        try {
            strTo(s);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    return Caso(tabela, arquivo, elemento, toStr, membros, le, {});
}

// The two checks of one case, reported as GoogleTest failures.
void ConferirCodigosDoEsquema(const CasoEsquema& c, const QString& pasta,
                              const QStringList& bibliotecas);

}  // namespace transport::teste
