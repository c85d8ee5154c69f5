/*
 * Refuses the operations of a bank that can be selected but has no layout. Each override passes a
 * short Portuguese phrase for the operation to Recusar, which throws EFxBoleto with the bank's
 * name, its layout class and that phrase. The arguments are ignored and nothing is written to the
 * remittance or the titles before the exception, so callers must be ready to catch it.
 */
#include "banking/boleto/core/fx_banco_pendente.h"

namespace banking {

// The kind is kept because the error message takes both the bank's name and the class name from
// it.
TFxBancoPendente::TFxBancoPendente(TFxBanco* AOwner, TFxTipoCobranca tipo)
    : TFxBancoClass(AOwner), tipo_(tipo) {}

// Being [[noreturn]], it lets the overrides that return a value end without a return statement; it
// must throw on every path. The phrase completes "não é possível", so it starts with an
// infinitive.
void TFxBancoPendente::Recusar(const char* operacao) const {
    throw EFxBoleto(QStringLiteral("O leiaute do banco %1 (%2) ainda não está disponível: "
                                   "não é possível %3.")
                        .arg(NomeTipoCobranca(tipo_), ClasseLayoutTipoCobranca(tipo_),
                             QString::fromUtf8(operacao)));
}

QString TFxBancoPendente::MontarCodigoBarras(const TFxTitulo&) {
    Recusar("montar o código de barras");
}

QString TFxBancoPendente::MontarLinhaDigitavel(const QString&, const TFxTitulo&) {
    Recusar("montar a linha digitável");
}

QString TFxBancoPendente::DefineCampoLivreCodigoBarras(const TFxTitulo&) {
    Recusar("montar o código de barras");
}

QString TFxBancoPendente::CalcularDigitoVerificador(const TFxTitulo&) {
    Recusar("calcular o dígito do nosso número");
}

TFxNossoNumeroRemessa TFxBancoPendente::MontarNossoNumeroRemessa(const TFxTitulo&) {
    Recusar("montar o nosso número");
}

QString TFxBancoPendente::MontarCampoNossoNumero(const TFxTitulo&) {
    Recusar("montar o nosso número");
}

QString TFxBancoPendente::MontaInstrucoesCNAB400(TFxTitulo&, int) {
    Recusar("gerar a remessa");
}

void TFxBancoPendente::GerarRegistroHeader400(int, QStringList&) {
    Recusar("gerar a remessa");
}

QString TFxBancoPendente::GerarRegistroHeader240(int) {
    Recusar("gerar a remessa");
}

void TFxBancoPendente::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    Recusar("gerar a remessa");
}

QString TFxBancoPendente::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar("gerar a remessa");
}

void TFxBancoPendente::GerarRegistroTrailler400(QStringList&) {
    Recusar("gerar a remessa");
}

QString TFxBancoPendente::GerarRegistroTrailler240(const QStringList&) {
    Recusar("gerar a remessa");
}

void TFxBancoPendente::LerRetorno400(const QStringList&) {
    Recusar("ler o retorno");
}

void TFxBancoPendente::LerRetorno240(const QStringList&) {
    Recusar("ler o retorno");
}

// Even asking for the file name is refused, with the same message as generating the remittance.
QString TFxBancoPendente::CalcularNomeArquivoRemessa() {
    Recusar("gerar a remessa");
}

}  // namespace banking
