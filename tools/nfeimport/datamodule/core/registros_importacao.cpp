#include "tools/nfeimport/datamodule/core/registros_importacao.h"

#include <QStringList>
#include <iterator>

namespace tools::nfeimport {

TChavesImportacao LerChavesImportacao(const QStringList& argumentos) {
    const auto ligada = [&](int posicao) {
        return argumentos.size() >= posicao && argumentos.at(posicao - 1) == QStringLiteral("/1");
    };
    TChavesImportacao c;
    c.PesquisaSomentePorReferencia = ligada(1);
    c.IgnorarGrade = ligada(2);
    c.FechaNota = ligada(3);
    c.DeletaNota = ligada(4);
    c.DeletaArquivoXML = ligada(5);
    return c;
}

QString TextoEsperaNFe(int status) {
    static const char* const textos[] = {"",
                                         "Verificando Status do servico...",
                                         "Enviando dados da NFe...",
                                         "Recebendo dados da NFe...",
                                         "Consultando NFe...",
                                         "Enviando cancelamento de NFe...",
                                         "Enviando pedido de inutilização...",
                                         "Consultando recibo de lote...",
                                         "Consultando cadastro...",
                                         "Enviando nota eletrônica por e-mail..."};
    if (status < 0 || status >= int(std::size(textos)))
        return {};
    return QString::fromUtf8(textos[status]);
}

}  // namespace tools::nfeimport
