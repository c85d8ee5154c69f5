#pragma once

#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QString>
#include <vector>

namespace tools::xmlexport {

// The files below a search folder, listed once: depth first, the entries of each folder in
// name order, a subfolder searched where it is met; symbolic links neither followed nor taken,
// so that nothing outside the folder is read.
class TIndiceArquivos {
public:
    struct Arquivo {
        QString Caminho;
        QString Nome;
        QString Digitos;  // the digits of the name
    };
    // An empty or missing folder gives an empty index.
    explicit TIndiceArquivos(const QString& pasta);
    const std::vector<Arquivo>& Arquivos() const { return arquivos_; }

private:
    std::vector<Arquivo> arquivos_;
};

// The first file whose name holds the number text and not "-proc" and whose name's digits
// carry the series at positions 23 to 25; a name of fewer digits is passed over. Empty when
// none.
QString ProcurarArquivoPorNumero(const TIndiceArquivos& indice, const QString& numero, int serie);
// The first file whose name's digits are exactly the key; empty when none.
QString ProcurarArquivoPorChave(const TIndiceArquivos& indice, const QString& chave);

// The folder search of the road: every active NFC-e row of the period without a protocol in
// its XML completed from the authorised file of the folder, when SEFAZ confirms its key and
// protocol, as an audited correction. A SEFAZ refusal or a failed correction ends the search.
void BuscarXMLemArquivos(TContextoRoteiro& contexto, const QString& pasta);

}  // namespace tools::xmlexport
