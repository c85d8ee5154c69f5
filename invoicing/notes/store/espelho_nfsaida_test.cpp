// The guard of the note mirror: no note, no reading; a note is read with its number and
// series in that order.
#include "invoicing/notes/store/espelho_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

class TConsultaGravada : public IConsultaEspelhoNFSaida {
public:
    TDadosEspelhoNFSaida Consultar(int numero, int serie) override {
        ++Chamadas;
        TDadosEspelhoNFSaida d;
        d.Nota.Numero = numero;
        d.Nota.Serie = serie;
        return d;
    }
    int Chamadas = 0;
};

TEST(EspelhoNFSaidaTest, WithoutANoteNothingIsReadAndANoteIsReadByNumberAndSeries) {
    TConsultaGravada consulta;
    for (int numero : {0, -1}) {
        try {
            ConsultarEspelhoNFSaida(consulta, numero, 1);
            ADD_FAILURE() << numero;
        } catch (const framework::EArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QString::fromUtf8("Selecione uma nota para visualizar o espelho."));
        }
    }
    EXPECT_EQ(consulta.Chamadas, 0);
    const TDadosEspelhoNFSaida d = ConsultarEspelhoNFSaida(consulta, 42, 3);
    EXPECT_EQ(consulta.Chamadas, 1);
    EXPECT_EQ(d.Nota.Numero, 42);
    EXPECT_EQ(d.Nota.Serie, 3);
}

}  // namespace
}  // namespace invoicing
