/*
 * Decides what the CIOT list offers for its current row and in which words: enabled commands, the
 * hint of a disabled one, event dialog texts and the meaning of an answer. Each function works on
 * its arguments alone and keeps no state, so no order of calls is needed. Buttons and hints rest
 * on the same AcaoCIOTDisponivel test, after the same check of row and edit right, so an action's
 * button is enabled exactly when its hint is empty. A rule added to one side must be added to the
 * other.
 */
#include "transport/ciot/telas/core/lista_ciot.h"

#include <QStringList>

namespace transport {

TAcoesListaCIOT AcoesListaCIOT(const TLinhaListaCIOT& l, bool podeIncluir, bool podeEditar) {
    TAcoesListaCIOT a;
    // Creating needs no row, so an empty list with the include right still gives Novo and nothing
    // else.
    a.Novo = podeIncluir;
    // One gate for everything that touches the row: if either half is missing, each flag below
    // except Novo stays false.
    const bool editar = l.Atual && podeEditar;
    a.AbrirFicha = editar;
    // The gate is tested first, so AcaoCIOTDisponivel is not asked about the blank fields of a
    // list with no current row.
    const auto disponivel = [&](TAcaoEnvioCIOT acao) {
        return editar && AcaoCIOTDisponivel(acao, l.Canal, l.Ambiente, l.Pendente, l.Credencial,
                                            l.Situacao, l.Modalidade);
    };
    a.Declarar = disponivel(TAcaoEnvioCIOT::aeDeclarar);
    // Channel, environment, credential and situation are left out here: a pending attempt can be
    // settled whatever they hold.
    a.ConsultarRetorno = editar && l.Pendente;
    a.EncerrarTentativa = a.ConsultarRetorno;
    a.Cancelar = disponivel(TAcaoEnvioCIOT::aeCancelar);
    a.Encerrar = disponivel(TAcaoEnvioCIOT::aeEncerrar);
    return a;
}

namespace {

// What every command of a row needs: the row and the edit right.
QString MotivoLinhaCIOT(const TLinhaListaCIOT& l, bool podeEditar) {
    if (!l.Atual)
        return QString::fromUtf8("Selecione uma operação da lista.");
    if (!podeEditar)
        return QString::fromUtf8("Seu usuário não tem o direito de alterar operações de CIOT.");
    return {};
}

}  // namespace

// The order of the tests is the order of the messages. A row that breaks several rules shows the
// first one only, so moving a test changes the hint users see.
QString MotivoAcaoIndisponivelCIOT(TAcaoEnvioCIOT acao, const TLinhaListaCIOT& l, bool podeEditar) {
    if (const QString motivo = MotivoLinhaCIOT(l, podeEditar); !motivo.isEmpty())
        return motivo;
    // The real decision is made here; the tests below only look for the words that explain a
    // refusal, and the last return catches whatever they don't recognise.
    if (AcaoCIOTDisponivel(acao, l.Canal, l.Ambiente, l.Pendente, l.Credencial, l.Situacao,
                           l.Modalidade))
        return {};
    if (l.Canal != kCanalANTT && l.Canal != kCanalEFrete && l.Canal != kCanalPamcard)
        return QString::fromUtf8(
                   "O canal \"%1\" da operação não é um dos canais de CIOT do "
                   "sistema (ANTT, EFRETE ou PAMCARD).")
            .arg(l.Canal);
    if (l.Ambiente != u"H")
        return QString::fromUtf8(
                   "O canal %1 da operação está em produção, e o sistema envia "
                   "ao canal somente em homologação. Escolha um canal de "
                   "homologação na \"Central de Configurações\", seção CIOT.")
            .arg(l.Canal);
    if (!ModalidadeDeclaravelCIOT(l.Modalidade))
        return QString::fromUtf8(
                   "A modalidade %1 não é declarada por esta lista; só Lotação e "
                   "Fracionada.")
            .arg(l.Modalidade);
    // Tested before the credential, so a pending row without a credential is told to settle the
    // attempt first.
    if (l.Pendente)
        return QString::fromUtf8(
            "A operação tem uma tentativa pendente: use \"Consultar "
            "retorno\" ou \"Encerrar tentativa\" antes.");
    if (l.Credencial.trimmed().isEmpty())
        return QString::fromUtf8(
                   "O canal %1 da operação não tem a \"Referência da credencial\": "
                   "informe-a na \"Central de Configurações\", seção CIOT.")
            .arg(l.Canal);
    // Cancelling a RASCUNHO row ends here: %1 becomes CONFIRMADO, the situation the action
    // requires, and %2 becomes RASCUNHO.
    const QString exigida = SituacaoExigidaCIOT(acao);
    return QString::fromUtf8(
               "Só uma operação na situação %1 permite este comando; esta está "
               "%2.")
        .arg(exigida, l.Situacao);
}

QString MotivoTentativaIndisponivelCIOT(const TLinhaListaCIOT& l, bool podeEditar) {
    if (const QString motivo = MotivoLinhaCIOT(l, podeEditar); !motivo.isEmpty())
        return motivo;
    // The same condition that enables the two attempt commands in AcoesListaCIOT, seen from the
    // refusing side.
    if (!l.Pendente)
        return QString::fromUtf8("A operação não tem tentativa pendente.");
    return {};
}

QString AvisoServicosCIOT(const QString& ArquivoServicos) {
    // Blanks count as not configured. Only the text is looked at; whether the file exists is not
    // checked here.
    if (!ArquivoServicos.trimmed().isEmpty())
        return {};
    // Short enough for the list's status line at 1366 pixels.
    return QString::fromUtf8(
        "Endereços das operadoras de CIOT não configurados nesta estação: informe o arquivo em "
        "config.ini, seção [CIOT], chave ArquivoServicos.");
}

TTextosEventoCIOT TextosEventoCIOT(TAcaoEnvioCIOT acao, const QString& ciot, bool exigePeso) {
    TTextosEventoCIOT t;
    // Motivo and Peso start false and each branch sets just its own, so exigePeso has no effect on
    // a cancellation.
    if (acao == TAcaoEnvioCIOT::aeCancelar) {
        t.Titulo = QStringLiteral("Cancelar CIOT ") + ciot;
        t.Orientacao = QString::fromUtf8("Confirme que a operação de transporte foi abandonada.");
        t.Botao = QStringLiteral("Cancelar CIOT");
        t.Motivo = true;
    } else {
        t.Titulo = QStringLiteral("Encerrar CIOT ") + ciot;
        t.Orientacao = QString::fromUtf8("Confirme que a operação de transporte foi concluída.");
        t.Botao = QStringLiteral("Encerrar CIOT");
        t.Peso = exigePeso;
    }
    return t;
}

QString TextoManifestosVinculadosCIOT(const QList<TManifestoVinculadoCIOT>& vinculos) {
    if (vinculos.isEmpty())
        return QStringLiteral("Nenhum MDF-e vinculado.");
    QStringList linhas;
    // Lines follow the order of the list. The situation is trimmed, so "A " prints as "A", and
    // join puts breaks between lines but none after the last.
    for (const TManifestoVinculadoCIOT& v : vinculos) {
        linhas.append(QString::fromUtf8("MDF-e %1 / série %2 — situação %3")
                          .arg(v.Numero)
                          .arg(v.Serie)
                          .arg(v.Situacao.trimmed()));
    }
    return linhas.join(QLatin1Char('\n'));
}

QString PerguntaEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT pergunta,
                                          const TTentativaCIOT& tentativa) {
    // This question names neither the action nor the CIOT, so tentativa is not read on this path.
    if (pergunta == TPerguntaEncerramentoCIOT::peLiberar) {
        return QString::fromUtf8(
            "A operadora respondeu sem registro desta tentativa. Encerrar a tentativa sem "
            "confirmação e liberar a operação para um novo envio?");
    }
    // Any action other than aeCancelar is worded as a closing, as in TextosEventoCIOT.
    const QString evento = tentativa.Acao == TAcaoEnvioCIOT::aeCancelar
                               ? QStringLiteral("cancelamento")
                               : QStringLiteral("encerramento");
    return QString::fromUtf8("O portal da operadora mostra o %1 do CIOT %2 registrado?")
        .arg(evento, tentativa.CIOT);
}

TDecisaoEncerramentoCIOT DecisaoEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT pergunta,
                                                          framework::TModalResult resposta) {
    // No proof of registration exists on this path, so deRegistrado cannot come out of it; No and
    // a closed dialog both leave the attempt as it is.
    if (pergunta == TPerguntaEncerramentoCIOT::peLiberar) {
        return resposta == framework::mrYes ? TDecisaoEncerramentoCIOT::deNaoRegistrado
                                            : TDecisaoEncerramentoCIOT::deCancelar;
    }
    if (resposta == framework::mrYes)
        return TDecisaoEncerramentoCIOT::deRegistrado;
    // Here No is a finding, that the portal shows nothing, and not a refusal to decide; the same
    // button under peLiberar gives deCancelar.
    if (resposta == framework::mrNo)
        return TDecisaoEncerramentoCIOT::deNaoRegistrado;
    // mrCancel, mrNone and any other result end here, so closing the dialog settles nothing.
    return TDecisaoEncerramentoCIOT::deCancelar;
}

}  // namespace transport
