/*
 * Gathers the codes an XSD schema enumerates for an element and compares them with a code table in
 * both directions. The constructor loads the main schema and its libraries and indexes their named
 * simple types; a query then walks the main schema to the elements and follows their types through
 * that index, across files. The index points at nodes inside the loaded documents, so it is usable
 * only while they live.
 */
#include "transport/testing/codigos_esquema_teste.h"

#include <gtest/gtest.h>

#include "dfe/xml/core/xml_document.h"

namespace transport::teste {

namespace {

using dfe::TFxXmlDocument;
using dfe::TFxXmlNode;

// A missing attribute and an empty one both read as an empty text.
QString Atributo(const TFxXmlNode& n, const char* nome) {
    const auto* a = n.Attributes().Item(QString::fromLatin1(nome));
    return a ? a->Content() : QString();
}

// Searches at any depth and goes on below a match, so an element nested in another of the same
// name is found too.
void Procurar(const TFxXmlNode& n, const QString& elemento,
              std::vector<const TFxXmlNode*>& achados) {
    for (int i = 0; i < n.Childrens().Count(); ++i) {
        const TFxXmlNode* filho = n.Childrens()[i];
        if (filho->LocalName() == QLatin1String("element") && Atributo(*filho, "name") == elemento)
            achados.push_back(filho);
        Procurar(*filho, elemento, achados);
    }
}

}  // namespace

EsquemasXsd::EsquemasXsd(const QString& pasta, const QString& arquivo,
                         const QStringList& bibliotecas) {
    // The main schema stays first, because the queries start from docs_.front(). Removing
    // duplicates keeps the first occurrence, so a main file also listed as a library is loaded
    // once.
    QStringList nomes = QStringList{arquivo} + bibliotecas;
    nomes.removeDuplicates();
    for (const QString& nome : nomes) {
        auto doc = std::make_unique<TFxXmlDocument>();
        doc->LoadFromFile(pasta + QLatin1Char('/') + nome);
        docs_.push_back(std::move(doc));
    }
    // When two files define a type of the same name, the one indexed later replaces the earlier.
    for (const auto& d : docs_)
        Indexar(*d->Root());
}

EsquemasXsd::~EsquemasXsd() = default;

// Alternatives are joined by "|" and their codes united. In "ide/modal|@TAmb", the first takes
// every modal found inside an ide, and the second the type TAmb directly.
QSet<QString> EsquemasXsd::Codigos(const QString& alternativas) const {
    QSet<QString> codigos;
    for (const QString& alt : alternativas.split(QLatin1Char('|'))) {
        if (alt.startsWith(QLatin1Char('@'))) {
            Tipo(alt.mid(1), codigos);
            continue;
        }
        std::vector<const TFxXmlNode*> dentro = {docs_.front()->Root()};
        const QStringList caminho = alt.split(QLatin1Char('/'));
        // Each step but the last narrows the places to search. A single name skips the loop and is
        // sought in the whole main schema; a step that finds nothing leaves no codes for that
        // alternative.
        for (int i = 0; i + 1 < caminho.size(); ++i) {
            std::vector<const TFxXmlNode*> achados;
            for (const TFxXmlNode* n : dentro)
                Procurar(*n, caminho[i], achados);
            dentro = achados;
        }
        for (const TFxXmlNode* n : dentro)
            Elementos(*n, caminho.last(), codigos);
    }
    return codigos;
}

// Only named types are indexed; an anonymous one is read in place, under its element.
void EsquemasXsd::Indexar(const TFxXmlNode& n) {
    for (int i = 0; i < n.Childrens().Count(); ++i) {
        const TFxXmlNode* filho = n.Childrens()[i];
        if (filho->LocalName() == QLatin1String("simpleType") &&
            !Atributo(*filho, "name").isEmpty())
            tipos_[Atributo(*filho, "name")] = filho;
        Indexar(*filho);
    }
}

void EsquemasXsd::Elementos(const TFxXmlNode& n, const QString& elemento,
                            QSet<QString>& codigos) const {
    for (int i = 0; i < n.Childrens().Count(); ++i) {
        const TFxXmlNode* filho = n.Childrens()[i];
        if (filho->LocalName() == QLatin1String("element") &&
            Atributo(*filho, "name") == elemento) {
            // An element may name its type or hold it inline, and both are read. Without a type
            // attribute the name is empty, which the index never holds, so nothing is added.
            Tipo(Atributo(*filho, "type"), codigos);
            for (int j = 0; j < filho->Childrens().Count(); ++j) {
                const TFxXmlNode* st = filho->Childrens()[j];
                if (st->LocalName() == QLatin1String("simpleType"))
                    Restricao(*st, codigos);
            }
        }
        Elementos(*filho, elemento, codigos);
    }
}

// A name outside the index, such as a built-in xs:string, adds nothing, and this ends the climb
// through the base types.
void EsquemasXsd::Tipo(const QString& nome, QSet<QString>& codigos) const {
    const auto it = tipos_.find(nome);
    if (it != tipos_.end())
        Restricao(*it->second, codigos);
}

void EsquemasXsd::Restricao(const TFxXmlNode& simpleType, QSet<QString>& codigos) const {
    for (int i = 0; i < simpleType.Childrens().Count(); ++i) {
        const TFxXmlNode* r = simpleType.Childrens()[i];
        if (r->LocalName() != QLatin1String("restriction"))
            continue;
        // The base is followed first, so a type that restricts a named one without enumerations of
        // its own still yields the base's codes.
        Tipo(Atributo(*r, "base"), codigos);
        for (int j = 0; j < r->Childrens().Count(); ++j) {
            const TFxXmlNode* e = r->Childrens()[j];
            if (e->LocalName() == QLatin1String("enumeration"))
                codigos.insert(Atributo(*e, "value"));
        }
    }
}

void ConferirCodigosDoEsquema(const CasoEsquema& c, const QString& pasta,
                              const QStringList& bibliotecas) {
    const EsquemasXsd esquemas(pasta, QString::fromLatin1(c.arquivo), bibliotecas);
    const QSet<QString> doEsquema = esquemas.Codigos(QString::fromLatin1(c.elemento));
    // With no codes the loop below would pass without testing anything, so a misspelt path has to
    // stop here.
    ASSERT_FALSE(doEsquema.isEmpty()) << c.elemento;
    for (const QString& codigo : doEsquema)
        EXPECT_TRUE(c.le(codigo)) << c.tabela << " does not read " << codigo.toStdString();
    // The opposite direction: each member's code must be in the schema, unless the case lists it
    // in foraDoEsquema.
    for (int i = 0; i < c.membros; ++i) {
        const QString codigo = c.paraCodigo(i);
        if (codigo.isEmpty() || c.foraDoEsquema.contains(codigo))
            continue;  // the empty code is the absent tag
        EXPECT_TRUE(doEsquema.contains(codigo))
            << c.tabela << " writes " << codigo.toStdString() << ", which the schema refuses";
    }
}

}  // namespace transport::teste
