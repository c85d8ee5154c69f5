/*
 * Previews the compensated titles of a return file from rows the caller already has. Definir
 * stores the file name and the rows, and CriarRelatorio adds the company's data, read from the
 * connection definition, before the report object builds the result.
 */
#include "banking/boletos/ui/frm_previa_titulos_compensados.h"

#include "framework/company/store/relatorio_empresa.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"

namespace banking {

TfrmPreviaTitulosCompensados::TfrmPreviaTitulosCompensados(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaTitulosCompensados"));
    setWindowTitle(QString::fromUtf8("Títulos compensados"));
}

void TfrmPreviaTitulosCompensados::Definir(const QString& Arquivo,
                                           const QVector<TTituloCompensado>& Linhas) {
    FArquivo = Arquivo;
    FLinhas = Linhas;
}

// Company 1 is read again on each generation. An empty row list is not tested here; Carregar
// refuses it with an exception, after the company has been read.
framework::TRelatorioPtr TfrmPreviaTitulosCompensados::CriarRelatorio() {
    framework::TConsultaRelatorioCadastroEmpresaFireDAC consulta(FDefinicao);
    framework::TDadosRelatorioCadastroEmpresa empresa;
    framework::CarregarDadosRelatorioEmpresa(consulta, 1, empresa);
    return FRelatorio.Carregar(FArquivo, empresa.RazaoSocial, empresa.Endereco, empresa.Numero,
                               empresa.Complemento, FLinhas);
}

TfrmPreviaTitulosCompensados* TfrmPreviaTitulosCompensados::Exibir(
    const QString& Arquivo, const QVector<TTituloCompensado>& Linhas) {
    // The rows are captured by value, so the callback has its own copy.
    return AbrirPeloMenu<TfrmPreviaTitulosCompensados>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), QStringLiteral("btnFinReceber"),
        [Arquivo, Linhas](TfrmPreviaTitulosCompensados& aba) { aba.Definir(Arquivo, Linhas); });
}

}  // namespace banking
