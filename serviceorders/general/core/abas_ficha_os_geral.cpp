/*
 * Derives the tab flags from the head alone: customer and technician together open four tabs, and
 * exactly "S" independently opens three.
 */
#include "serviceorders/general/core/abas_ficha_os_geral.h"

namespace serviceorders {

TAbasFichaOSGeral AbasFichaOSGeral(int Cliente, int Tecnico, const QString& APrazo) {
    TAbasFichaOSGeral a;
    const bool cabecalho = Cliente >= 1 && Tecnico >= 1;
    a.Objetos = a.Itens = a.Servicos = a.Deslocamento = cabecalho;
    const bool aPrazo = APrazo == QStringLiteral("S");
    a.Cobranca = a.Cartao = a.Cheque = aPrazo;
    return a;
}

}  // namespace serviceorders
