#pragma once

#include <QString>
#include <utility>

#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_reader.h"

// The frame the readers of the CT-e and the MDF-e put a document's text through before they
// read its groups, each family giving its names and texts.

namespace transport {

// The names, maxima and texts a family gives the frame.
struct TLeituraTransporte {
    // The model's class, named when the reader has none ("TCTe").
    const char* classe;
    // Raised for an empty text.
    const char* semArquivo;
    // The layout's maxima, and the largest text it admits anywhere outside the signature.
    dfe::TTamanhoMaximo tamanhoMaximo;
    int maiorTexto;
    // The group the signature covers ("infCte").
    const char* grupoAssinado;
    // Raised for a document without that group, and for the group without Id or versao.
    const char* semGrupo;
    const char* semId;
    const char* semVersao;
    // Whether the version's text is read with its surrounding spaces dropped.
    bool versaoAparada;
};

// Refuses a reader without a model (temModelo false) or without a text, and a text longer than
// the layout admits (before the parse when it is large, then naming the element) or signed in
// another shape than the layout's; parses it and gives its root.
const dfe::TFxXmlNode* CarregarTextoTransporte(dfe::TFxXmlReader& leitor, bool temModelo,
                                               const TLeituraTransporte& forma);

// Reads the Id and versao attributes of the document's group (null: the text is not the
// family's document), raising the family's text for what is missing and the platform's
// conversion error for a version that is not a number.
void LerIdVersaoTransporte(const dfe::TFxXmlNode* inf, const TLeituraTransporte& forma, QString& id,
                           double& versao);

// The text as a whole number; raises the platform's conversion error for anything else, the
// empty text included.
int InteiroExigido(const QString& texto);

// The QR code's text of a supplement group with its CDATA markers (the first of each) taken out.
QString SemMarcasCDATA(QString texto);

// The responsible technician's group, its children read by the family's readers of a text
// (texto) and of a whole number (inteiro), each given the child's name.
template <class RespTec, class Texto, class Inteiro>
void LerRespTecTransporte(RespTec& r, const Texto& texto, const Inteiro& inteiro) {
    static constexpr std::pair<QString RespTec::*, const char*> kTextos[] = {
        {&RespTec::CNPJ, "CNPJ"},
        {&RespTec::xContato, "xContato"},
        {&RespTec::email, "email"},
        {&RespTec::fone, "fone"}};
    for (const auto& [campo, tag] : kTextos)
        r.*campo = texto(tag);
    r.idCSRT = inteiro("idCSRT");
    r.hashCSRT = texto("hashCSRT");
}

}  // namespace transport
