/*
 * Decides which actions of the outgoing note list are enabled for the selected note, and checks
 * the search fields before a search. The actions combine the user's rights, the note's situation,
 * its protocol and batch state, and whether NF-e is configured. The search helpers return a
 * message to show, or an empty text when the input is fine.
 */
#include "invoicing/screens/core/acoes_lista_nfsaida.h"

#include "invoicing/rules/core/regras_nfsaida.h"

namespace invoicing {

// Free means that no batch awaits checking and no protocol was recorded; a protocol of blanks
// counts as none.
bool NotaLivreNFSaida(const TNotaListaNFSaida& nota) {
    return !LoteAguardaConferencia(nota.Lote, nota.Status, nota.PossuiStatus) &&
           nota.Protocolo.trimmed().isEmpty();
}

TAcoesListaNFSaida AtualizarAcoesNota(const TNotaListaNFSaida& nota,
                                      const TDireitosListaNFSaida& direitos, bool nfeConfigurada) {
    TAcoesListaNFSaida a;
    const bool linha = nota.Existe;
    // Without a selected note the situation is empty, so the comparisons with A and E below all
    // fail.
    const QString sit = linha ? nota.Situacao.trimmed() : QString();
    a.DicaEditar = QString::fromUtf8("Editar|Abrir a nota selecionada para correção.");
    a.Novo = direitos.Incluir;
    a.Editar = linha && direitos.Editar;
    a.Excluir = sit == QLatin1String("A") && direitos.Excluir;
    a.Clonar = linha && direitos.Incluir;
    const bool livre = NotaLivreNFSaida(nota);
    if (sit == QLatin1String("A")) {
        // Editar looks at the protocol alone, while Excluir needs the note to be free. A note with
        // a batch awaiting checking and no protocol keeps Editar, loses Excluir and gets the other
        // hint.
        a.Editar = a.Editar && nota.Protocolo.trimmed().isEmpty();
        a.Excluir = a.Excluir && livre;
        if (!livre)
            a.DicaEditar = QString::fromUtf8(
                "Editar|Conferir o envio pendente antes de abrir a correção da nota.");
    }
    // Set after the block above because it builds on the final value of Editar, as Enviar and
    // CartaCorrecao do.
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
        // Consultar was switched on for any selected note above and is taken back here.
        a.Enviar = a.ImprimirDanfe = a.VisualizarDanfe = a.GravarPDF = false;
        a.EnviarEmail = a.GravarXML = a.Consultar = a.CartaCorrecao = false;
    }
    return a;
}

// A typed number replaces a period that was not applied: "123" then gives numero 123 and clears
// both dates. With a period applied, both conditions stay. Text that isn't a positive integer
// returns early, with numero 0 and the dates untouched.
QString PrepararBuscaNFSaida(const QString& texto, bool periodoAplicado, int cliente, int& numero,
                             QDateTime& inicio, QDateTime& fim) {
    const QString t = texto.trimmed();
    numero = 0;
    if (!t.isEmpty()) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n <= 0)
            return QString::fromUtf8("Informe um número de nota válido.");
        numero = n;
        if (!periodoAplicado) {
            inicio = QDateTime();
            fim = QDateTime();
        }
    }
    if (numero == 0 && cliente < 1 && !inicio.isValid())
        return QString::fromUtf8("Informe ao menos uma condição de busca.");
    return QString();
}

QString ValidarFiltrosNFSaida(const QString& texto, int cliente, const QDateTime& inicio,
                              const QDateTime& fim) {
    // Both dates or neither; an equal start and end is accepted.
    if (inicio.isValid() != fim.isValid() || (inicio.isValid() && inicio > fim))
        return QString::fromUtf8("Informe um período de emissão válido.");
    if (texto.trimmed().isEmpty() && cliente < 1 && !inicio.isValid())
        return QString::fromUtf8("Informe ao menos uma condição de busca.");
    return QString();
}

}  // namespace invoicing
