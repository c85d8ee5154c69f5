#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_document.h"

class QIODevice;

namespace dfe {

// Base of every fiscal XML reader.
class TFxXmlReader {
public:
    TFxXmlReader();
    virtual ~TFxXmlReader();
    TFxXmlReader(const TFxXmlReader&) = delete;
    TFxXmlReader& operator=(const TFxXmlReader&) = delete;

    TFxXmlDocument& Document() { return *document_; }
    QString Arquivo() const { return arquivo_; }
    void SetArquivo(const QString& xml) { arquivo_ = xml; }
    // Drops the text and its parsed tree once read: a reader kept beside its model holds
    // neither (the tree is several times the text's size).
    void Liberar() {
        arquivo_.clear();
        document_ = std::make_unique<TFxXmlDocument>();
    }

    virtual bool LerXml() = 0;
    virtual QVariant ObterConteudo(const TFxXmlNode* node, TFxTipoCampo tipo) const;

    // Lines of the file (encoding from a byte-order mark, else UTF-8, else Latin-1), each
    // ended by CR LF.
    bool CarregarArquivo(const QString& caminhoArquivo);
    bool CarregarArquivo(QIODevice& stream);
    QString ObterCNPJCPF(const TFxXmlNode* node) const;

private:
    QString arquivo_;
    std::unique_ptr<TFxXmlDocument> document_;
};

}  // namespace dfe
