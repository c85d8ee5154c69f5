/*
 * Decides from plain values, with no window involved, which commands a row allows, whether a
 * search or filter may run, whether a text is shaped like an access key and how a service status
 * answer reads. Nothing is kept between calls. The search and filter checks return the warning
 * itself, and an empty text means go ahead.
 */
#include "invoicing/telas/core/acoes_lista_nfsaida.h"

#include "invoicing/rules/core/regras_nfsaida.h"

namespace invoicing {

bool NotaLivreNFSaida(const TNotaListaNFSaida& nota) {
    return !LoteAguardaConferencia(nota.Lote, nota.Status, nota.PossuiStatus) &&
           nota.Protocolo.trimmed().isEmpty();
}

TAcoesListaNFSaida AtualizarAcoesNota(const TNotaListaNFSaida& nota,
                                      const TDireitosListaNFSaida& direitos, bool nfeConfigurada) {
    TAcoesListaNFSaida a;
    const bool linha = nota.Existe;
    // Without a row the situation is empty, so the comparisons with A and E below fail without
    // testing linha again.
    const QString sit = linha ? nota.Situacao.trimmed() : QString();
    a.DicaEditar = QString::fromUtf8("Editar|Abrir a nota selecionada para correção.");
    a.Novo = direitos.Incluir;
    a.Editar = linha && direitos.Editar;
    a.Excluir = sit == QLatin1String("A") && direitos.Excluir;
    a.Clonar = linha && direitos.Incluir;
    const bool livre = NotaLivreNFSaida(nota);
    if (sit == QLatin1String("A")) {
        // A pending lot leaves editing on and changes only the hint; a protocol closes editing.
        // Deleting needs both absent.
        a.Editar = a.Editar && nota.Protocolo.trimmed().isEmpty();
        a.Excluir = a.Excluir && livre;
        if (!livre)
            a.DicaEditar = QString::fromUtf8(
                "Editar|Conferir o envio pendente antes de abrir a correção da nota.");
    }
    // Taken from a.Editar after the narrowing above, so the edit right also governs cancelling, as
    // it does sending and the correction letter below.
    a.Cancelar = a.Editar && sit == QLatin1String("E");
    a.ImprimirDuplicatas = linha && nota.APrazo.trimmed() == QLatin1String("S");
    a.Consultar = linha;
    a.Espelho = linha;
    a.CarregarXML = linha;
    a.CopiarChave = linha;
    if (nfeConfigurada) {
        a.Enviar = a.Editar && sit == QLatin1String("A") && livre;
        a.VisualizarDanfe = sit == QLatin1String("A") || sit == QLatin1String("E");
        const bool xml = linha && nota.TemXML;
        a.ImprimirDanfe = xml;
        a.GravarPDF = xml;
        a.EnviarEmail = xml;
        a.GravarXML = xml;
        a.CartaCorrecao = a.Editar && sit == QLatin1String("E");
    } else {
        a.Enviar = a.ImprimirDanfe = a.VisualizarDanfe = a.GravarPDF = false;
        // Consultar was already set from the row, so it has to be cleared here; Espelho,
        // CarregarXML and CopiarChave stay as they are.
        a.EnviarEmail = a.GravarXML = a.Consultar = a.CartaCorrecao = false;
    }
    return a;
}

QString PrepararBuscaNFSaida(const QString& texto, bool periodoAplicado, int cliente, int& numero,
                             QDateTime& inicio, QDateTime& fim) {
    const QString t = texto.trimmed();
    numero = 0;
    if (!t.isEmpty()) {
        bool ok = false;
        const int n = t.toInt(&ok);
        // toInt also fails on overflow, so 3000000000 gets this warning too. The dates are still
        // untouched at this point.
        if (!ok || n <= 0)
            return QString::fromUtf8("Informe um número de nota válido.");
        numero = n;
        if (!periodoAplicado) {
            inicio = QDateTime();
            fim = QDateTime();
        }
    }
    // Clearing the dates above cannot trigger this warning, because numero is then above 0.
    if (numero == 0 && cliente < 1 && !inicio.isValid())
        return QString::fromUtf8("Informe ao menos uma condição de busca.");
    return QString();
}

QString ValidarFiltrosNFSaida(const QString& texto, int cliente, const QDateTime& inicio,
                              const QDateTime& fim) {
    // Past the first test both dates are valid or both are not, so the comparison never meets a
    // lone start. Equal dates pass.
    if (inicio.isValid() != fim.isValid() || (inicio.isValid() && inicio > fim))
        return QString::fromUtf8("Informe um período de emissão válido.");
    if (texto.trimmed().isEmpty() && cliente < 1 && !inicio.isValid())
        return QString::fromUtf8("Informe ao menos uma condição de busca.");
    return QString();
}

bool ChaveAcessoValidaNFSaida(const QString& chave) {
    if (chave.size() != 44)
        return false;
    // Indexes 6 to 19 are the positions that admit capitals; lower case is refused everywhere.
    for (int i = 0; i < 44; ++i) {
        const QChar c = chave[i];
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!(digito || (i >= 6 && i < 20 && letra)))
            return false;
    }
    return true;
}

TTextoStatusServicoNFe TextoStatusServicoNFe(int cStat, const QString& motivo, const QString& obs,
                                             int tempoMedio) {
    TTextoStatusServicoNFe t;
    if (cStat == 107) {
        t.Texto = QString::fromUtf8("Código:%1\rMensagem: %2\rTempo médio: %3 segundo(s)")
                      .arg(cStat)
                      .arg(motivo.trimmed())
                      .arg(tempoMedio);
    } else if (cStat == 108 || cStat == 109) {
        t.Erro = true;
        // The two-text arg fills both places in one pass, so a percent mark inside motivo is not
        // taken for a place.
        t.Texto = QString::fromUtf8("Código:%1\rMotivo: %2\r%3")
                      .arg(cStat)
                      .arg(motivo.trimmed(), obs.trimmed());
    } else if (cStat >= 1) {
        t.Texto = QString::fromUtf8("Webservice indisponível:\rCódigo:%1\rMotivo: %2\r%3")
                      .arg(cStat)
                      .arg(motivo.trimmed(), obs.trimmed());
    } else {
        t.Texto =
            QString::fromUtf8("Webservice indisponível e retorno em branco, tente novamente!");
    }
    return t;
}

}  // namespace invoicing
