#include "invoicing/notes/store/espelho_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace invoicing {

TDadosEspelhoNFSaida ConsultarEspelhoNFSaida(IConsultaEspelhoNFSaida& consulta, int numero,
                                             int serie) {
    if (numero < 1)
        throw framework::EArgumentOutOfRangeException(
            QString::fromUtf8("Selecione uma nota para visualizar o espelho."));
    return consulta.Consultar(numero, serie);
}

}  // namespace invoicing
