#include "banking/testing/teste_de_leiaute.h"

#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/titulos_teste.h"

namespace banking::testing {

TFxTitulo& TesteDeLeiaute::Titulo(const char* carteira, const char* nossoNumero) {
    return TituloDeCarteira(b, carteira, nossoNumero);
}

TFxTitulo& TesteDeLeiauteComPagador::Titulo(const char* carteira, const char* nossoNumero) {
    TFxTitulo& t = TesteDeLeiaute::Titulo(carteira, nossoNumero);
    PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
    return t;
}

QByteArray TesteDeLeiaute::Remessa(int numero) {
    return RemessaEmMemoria(b, numero);
}

QString TesteDeLeiaute::Linha(int numero) {
    return DividirLinhas(QString::fromLatin1(Remessa(1))).value(numero - 1);
}

void TesteDeLeiaute::LerRetorno(const QByteArray& dados) {
    LerRetornoEmMemoria(b, dados);
}

TFxBancoClass& TesteDeLeiaute::Banco() {
    return b.Banco().BancoClass();
}

}  // namespace banking::testing
