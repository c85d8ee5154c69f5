#pragma once

#include <QString>

#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_reader.h"

// The frame the readers of the CT-e and the MDF-e put a document's text through before they
// read its groups, each family giving its names and texts.

namespace transport {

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

}  // namespace transport
