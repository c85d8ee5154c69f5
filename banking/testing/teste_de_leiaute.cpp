/*
 * Implements the fixtures' shortcuts for adding titles, generating a remittance and reading a
 * return in memory, all on the component `b`, plus two checks that compare a layout's answers with
 * a table row by row.
 */
#include "banking/testing/teste_de_leiaute.h"

#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/titulos_teste.h"

namespace banking::testing {

TFxTitulo& TesteDeLeiaute::Titulo(const char* carteira, const char* nossoNumero) {
    return TituloDeCarteira(b, carteira, nossoNumero);
}

TFxTitulo& TesteDeLeiauteComPagador::Titulo(const char* carteira, const char* nossoNumero) {
    // The qualified name is needed: a plain Titulo() would call this same method without end.
    TFxTitulo& t = TesteDeLeiaute::Titulo(carteira, nossoNumero);
    PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
    return t;
}

QByteArray TesteDeLeiaute::Remessa(int numero) {
    return RemessaEmMemoria(b, numero);
}

QString TesteDeLeiaute::Linha(int numero) {
    // Latin-1 turns each byte into one character, which keeps record positions exact. Line numbers
    // start at 1, and one past the end gives an empty string.
    return DividirLinhas(QString::fromLatin1(Remessa(1))).value(numero - 1);
}

void TesteDeLeiaute::LerRetorno(const QByteArray& dados) {
    LerRetornoEmMemoria(b, dados);
}

TFxBancoClass& TesteDeLeiaute::Banco() {
    return b.Banco().BancoClass();
}

void ConfereMotivos(TFxBancoClass& banco, TFxTipoOcorrencia tipo,
                    std::span<const CodigoTexto> tabela) {
    // An empty table would otherwise pass without checking anything.
    ASSERT_FALSE(tabela.empty());
    for (const CodigoTexto& linha : tabela) {
        SCOPED_TRACE(linha.texto);
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(tipo, linha.codigo),
                  QString::fromUtf8(linha.texto));
    }
}

void ConfereTiposRetorno(TFxBancoClass& banco,
                         std::span<const CodigoTipo<TFxTipoOcorrencia>> tabela) {
    ASSERT_FALSE(tabela.empty());
    for (const CodigoTipo<TFxTipoOcorrencia>& linha : tabela) {
        SCOPED_TRACE(linha.codigo);
        EXPECT_EQ(banco.CodOcorrenciaToTipo(linha.codigo), linha.tipo);
    }
}

}  // namespace banking::testing
