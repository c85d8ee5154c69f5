/*
 * Moves filter values between the panel's widgets and plain variables, checks the period, and
 * formats and colours the cells of the title grid. The panel object owns nothing: it points to
 * widgets that must all exist before its methods are called. The delegate changes what is painted
 * and leaves the model's values as they are, taking its row colour and extra texts from functions
 * given by the list.
 */
#include "finance/receivables/ui/painel_filtro_titulos.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QComboBox>
#include <QLineEdit>

namespace finance {

// 1234 is padded to "001234" and shown as "001.234"; 1234567 becomes "1.234.567". The sign is
// added last so that it does not count as a digit: -1234 gives "-001.234".
QString TextoCodigoTitulo(qint64 Codigo) {
    // At least six digits, "." between thousands.
    QString d = QString::number(Codigo < 0 ? -Codigo : Codigo).rightJustified(6, QLatin1Char('0'));
    // Working from the right keeps the positions still to be visited valid after an insertion, and
    // stopping above 0 avoids a leading dot.
    for (qsizetype i = d.size() - 3; i > 0; i -= 3)
        d.insert(i, QLatin1Char('.'));
    return Codigo < 0 ? QStringLiteral("-") + d : d;
}

// No search object counts as no search. Field values made of blanks are ignored, whereas the
// general text counts as soon as it is not empty.
bool BuscaTitulosAtiva(const framework::TBuscaDataset* Busca) {
    if (!Busca)
        return false;
    if (!Busca->Texto().isEmpty())
        return true;
    for (const QString& v : Busca->CopiarValores())
        if (!v.trimmed().isEmpty())
            return true;
    return false;
}

// Situation and date type are read as combo positions, so the order of the items is part of the
// filter's meaning, and -1 means that nothing is selected. An empty date arrives as an invalid
// QDate.
void TPainelFiltroTitulos::LerCampos(int& CodSituacao, int& CodTipoData, QDate& Inicio, QDate& Fim,
                                     int& CodNatureza, int& CodTipoDocumento,
                                     QString& TextoDocumento) const {
    CodSituacao = Situacao->currentIndex();
    CodTipoData = TipoData->currentIndex();
    Inicio = DataInicial->Data();
    Fim = DataFinal->Data();
    CodNatureza = Natureza->CodigoInteiro();
    CodTipoDocumento = TipoDocumento->CodigoInteiro();
    TextoDocumento = Documento->text().trimmed();
}

int TPainelFiltroTitulos::PessoaLida() const {
    return Pessoa->CodigoInteiro();
}

void TPainelFiltroTitulos::ExibirCampos(int CodSituacao, int CodTipoData, const QDate& Inicio,
                                        const QDate& Fim, int CodigoPessoa, int CodNatureza,
                                        int CodTipoDocumento, const QString& TextoDocumento) const {
    // Turns the filter's "none" into a null value for the lookups: 7 is passed as 7, while 0 or a
    // negative code becomes an empty QVariant.
    const auto codigo = [](int c) { return c > 0 ? QVariant(c) : QVariant(); };
    Situacao->setCurrentIndex(CodSituacao);
    TipoData->setCurrentIndex(CodTipoData);
    DataInicial->DefinirData(Inicio);
    DataFinal->DefinirData(Fim);
    Pessoa->Selecionar(codigo(CodigoPessoa));
    Natureza->Selecionar(codigo(CodNatureza));
    TipoDocumento->Selecionar(codigo(CodTipoDocumento));
    Documento->setText(TextoDocumento);
}

void TPainelFiltroTitulos::Limpar() const {
    Situacao->setCurrentIndex(0);
    TipoData->setCurrentIndex(0);
    DataInicial->Limpar();
    DataFinal->Limpar();
    Pessoa->setCurrentIndex(0);
    Natureza->setCurrentIndex(0);
    TipoDocumento->setCurrentIndex(0);
    Documento->clear();
}

bool TPainelFiltroTitulos::ConferirPeriodo(const QString& Mensagem) const {
    const QDate inicio = DataInicial->Data();
    const QDate fim = DataFinal->Data();
    // The first test rejects a period with one date missing; the second accepts two empty dates or
    // a start up to the end, so a single day is valid. From the 10th to the 5th is refused.
    if (inicio.isValid() == fim.isValid() && (!inicio.isValid() || inicio <= fim))
        return true;
    // With a start date present, whether alone or after the end, the focus goes to the end date;
    // with the end alone it goes to the start.
    framework::TMensagemControl::ShowAviso(QString::fromUtf8("Período inválido"), Mensagem);
    (inicio.isValid() ? DataFinal : DataInicial)->setFocus();
    return false;
}

// The grid is kept by reference and must outlive the painting done by this delegate. The functions
// are stored too, so whatever they capture has to live as long.
TDelegadoTitulos::TDelegadoTitulos(
    QObject* Dono, const platform::ui::TGradeDados& Grade, int ColunaCodigo, int ColunaDocumento,
    std::function<QColor(int Posicao)> Cor,
    std::function<std::optional<QString>(int Coluna, const QString& Valor)> Texto)
    : QStyledItemDelegate(Dono),
      FGrade(Grade),
      FCodigo(ColunaCodigo),
      FDocumento(ColunaDocumento),
      FCor(std::move(Cor)),
      FTexto(std::move(Texto)) {}

// The base class fills the option first, and the steps below replace just the text and the text
// colour. The code and document columns are tested before FTexto, so the list's function is not
// asked about them while they hold text.
void TDelegadoTitulos::initStyleOption(QStyleOptionViewItem* Opcao,
                                       const QModelIndex& Indice) const {
    QStyledItemDelegate::initStyleOption(Opcao, Indice);
    const QString texto = Indice.data(Qt::DisplayRole).toString();
    if (Indice.column() == FCodigo && !texto.isEmpty()) {
        bool ok = false;
        const qint64 codigo = texto.toLongLong(&ok);
        // A text that is not a whole number keeps the form the base class gave it.
        if (ok)
            Opcao->text = TextoCodigoTitulo(codigo);
    } else if (Indice.column() == FDocumento && !texto.isEmpty()) {
        Opcao->text = platform::fxutil::FormatarCPFouCNPJ(texto);
    } else if (FTexto && !texto.isEmpty()) {
        if (const std::optional<QString> proprio = FTexto(Indice.column(), texto))
            Opcao->text = *proprio;
    }
    // The row on screen may not be the row in the table, so it is translated before FCor is asked.
    // A row with no table position gives a negative number and keeps the grid's colour.
    const auto* modelo = FGrade.Modelo();
    const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
    const QColor cor = registro >= 0 && FCor ? FCor(registro) : QColor();
    if (cor.isValid())
        Opcao->palette.setColor(QPalette::Text, cor);
}

}  // namespace finance
