#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/signature.h"
#include "dfe/xml/core/xml_document.h"
#include "dfe/xml/core/xml_writer_options.h"

namespace dfe {

// Base of every fiscal XML writer. Values never raise: each size, occurrence and content
// problem becomes a line of ListaDeAlertas; the family decides whether that stops it.
// The writer's document has no XML declaration and writes empty elements as a start and
// an end tag.
class TFxXmlWriter {
public:
    TFxXmlWriter();
    virtual ~TFxXmlWriter();
    TFxXmlWriter(const TFxXmlWriter&) = delete;
    TFxXmlWriter& operator=(const TFxXmlWriter&) = delete;

    TFxXmlDocument& Document() { return *document_; }
    QStringList& ListaDeAlertas() { return alertas_; }
    const QStringList& ListaDeAlertas() const { return alertas_; }
    QString PrefixoPadrao() const { return prefixoPadrao_; }
    void SetPrefixoPadrao(const QString& p) { prefixoPadrao_ = p; }
    TFxXmlWriterOptions& Opcoes() { return *opcoes_; }

    // A detached element named tag, or PrefixoPadrao + ":" + tag.
    virtual std::unique_ptr<TFxXmlNode> CreateElement(const QString& tag,
                                                      const QString& ns = QString(),
                                                      const QString& prefix = QString());
    // The central tag writer. ocorrencia: 0 optional, 1 mandatory, negative writes nothing.
    // atributo: "name=value" or empty. Returns the detached element or null.
    virtual std::unique_ptr<TFxXmlNode> AddNode(TFxTipoCampo tipo, const QString& id,
                                                const QString& tag, int min, int max,
                                                int ocorrencia, const QVariant& valor,
                                                const QString& descricao = QString(),
                                                bool parseTexto = true,
                                                const QString& atributo = QString());
    // The same for an id and a tag written as UTF-8 literals: they become texts only for an
    // alert or a prefixed name.
    std::unique_ptr<TFxXmlNode> AddNode(TFxTipoCampo tipo, const char* id, const char* tag, int min,
                                        int max, int ocorrencia, const QVariant& valor,
                                        const QString& descricao = QString(),
                                        bool parseTexto = true,
                                        const QString& atributo = QString());
    std::unique_ptr<TFxXmlNode> AddNodeCNPJCPF(const QString& idCNPJ, const QString& idCPF,
                                               const QString& documento, bool obrigatorio = true,
                                               bool preencherZeros = true);
    std::unique_ptr<TFxXmlNode> AddNodeCNPJ(const QString& id, const QString& cnpj,
                                            int codigoPais = 1058, bool obrigatorio = true);
    void AdicionarAlerta(const QString& id, const QString& tag, const QString& mensagem,
                         const QString& descricao = QString());
    std::unique_ptr<TFxXmlNode> GerarSignature(const TSignature& signature);
    virtual QString ObterNomeArquivo() const { return QString(); }
    virtual bool GerarXml() = 0;

protected:
    // Each family's options; called once by Init().
    virtual std::unique_ptr<TFxXmlWriterOptions> CriarOpcoes() = 0;
    // Family constructors call this once (a virtual cannot be reached from the base
    // constructor).
    void Init();

private:
    template <typename Nome>
    std::unique_ptr<TFxXmlNode> AddNodeDe(TFxTipoCampo tipo, const Nome& id, const Nome& tag,
                                          int min, int max, int ocorrencia, const QVariant& valor,
                                          const QString& descricao, bool parseTexto,
                                          const QString& atributo);
    std::unique_ptr<TFxXmlNode> ElementoDoCampo(const QString& tag);
    std::unique_ptr<TFxXmlNode> ElementoDoCampo(const char* tag);

    QStringList alertas_;
    std::unique_ptr<TFxXmlDocument> document_;
    std::unique_ptr<TFxXmlWriterOptions> opcoes_;
    QString prefixoPadrao_;
};

// Whether a document writer appends its Signature block under the rule GerarTagAssinatura:
// always, never, only when digest, signature value and certificate are all set, or only when
// all three are empty.
bool EscreverAssinatura(TFxTagAssinatura regra, const TSignature& signature);

// The content text a field kind gives a value, with the writer's decimal rules (first 18
// significant digits, half away from zero). Exposed for the family writers.
QString FormatarDecimalXml(const QVariant& valor, int casas, QChar decimalChar,
                           bool suprimirDecimais, bool* ehZero = nullptr);

}  // namespace dfe
