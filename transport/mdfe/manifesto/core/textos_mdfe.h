/*
 * Holds the user-facing MDF-e texts as ready-made QString constants, built once when the program
 * starts and handed to whoever shows or throws them. The constants are inline variables, so the
 * source files that include them share one object per text. Some are templates whose %1, %2 and
 * later markers the caller fills with QString::arg, and some end in a space or line break because
 * more text is meant to follow. A few names, such as kNaoConfirmada, kCIOTRepetido and
 * kChaveJaGravada, recur in different namespaces with different wording, so two using-directives
 * in one scope make the plain name ambiguous.
 */
#pragma once
// The texts the MDF-e application shows, in one place: one namespace per step that shows them,
// from the manifest itself up to its windows.

#include <QString>

namespace transport {

// Changing, copying and deleting a manifest, its insurers and its units.
namespace mensagens_mdfe {
// Two conditions stand behind this refusal: the manifest is in the open state and no key is
// stored. A manifest that is still open but already has a key is refused too, so a test of the
// state alone would not match the text.
inline const QString kSomenteEmAberto =
    QString::fromUtf8("Só é possível alterar um MDF-e em aberto e sem chave gravada.");
inline const QString kExcluirSomenteEmAberto =
    QString::fromUtf8("Só é possível excluir um MDF-e em aberto e sem chave gravada.");
// Words an unknown outcome, not a refusal: the change may already be in the database. That is why
// it sends the user to the list first, since repeating the operation blindly could carry it out
// twice.
inline const QString kOperacaoIndeterminada = QString::fromUtf8(
    "Não foi possível confirmar a operação. Confira a lista de MDF-e antes de tentar novamente.");
inline const QString kCopiaNaoLocalizada =
    QString::fromUtf8("O MDF-e selecionado para cópia não foi localizado.");
inline const QString kIdentificadorNumerico =
    QString::fromUtf8("Informe um identificador numérico para a carga da NF-e.");
inline const QString kSeguroNaoEncontrado =
    QString::fromUtf8("O seguro selecionado não foi encontrado.");
// One text covers both inputs, the document and the unit's identification, so it stays correct
// whichever of the two is absent. kInformeUnidadeCarga follows the same pattern one level down,
// with the transport unit in the document's place.
inline const QString kInformeUnidadeTransporte =
    QString::fromUtf8("Informe o documento e a identificação da unidade de transporte.");
inline const QString kUnidadeNaoEncontrada =
    QString::fromUtf8("A unidade selecionada não foi encontrada.");
inline const QString kInformeUnidadeCarga =
    QString::fromUtf8("Informe o transporte e a identificação da unidade de carga.");
inline const QString kUnidadeCargaNaoEncontrada =
    QString::fromUtf8("A unidade de carga selecionada não foi encontrada.");
}  // namespace mensagens_mdfe

// Linking a confirmed CIOT operation to a manifest.
namespace mensagens_reaproveitamento_ciot {
inline const QString kDeixouDeEstarConfirmada =
    QString::fromUtf8("A operação selecionada deixou de estar confirmada.");
// A comparison behind this text needs both plates in the same form, which NormalizarPlacaMDFe
// gives: "abc-1234" and "ABC1234" are then one plate and not a divergence.
inline const QString kPlacaDiverge =
    QString::fromUtf8("A placa de tração diverge do CIOT. Confira o veículo antes de vincular.");
}  // namespace mensagens_reaproveitamento_ciot

// The list editors of the manifest's tabs (insurers, units, documents).
namespace mensagens_telas_mdfe {
// Names the same four items that SeguroCompleto takes: responsible party, insurer's name, CNPJ and
// policy. The endorsement number is not among them, so an insurer without one is not reported
// through this text.
inline const QString kInformeSeguro =
    QString::fromUtf8("Informe o responsável, o nome da seguradora, o CNPJ e a apólice.");
// Matches the three inputs of UnidadeCompleta. It does not tell which one failed, and a quantity
// that was typed but is not a number falls under it as well as a blank one.
inline const QString kInformeUnidade =
    QString::fromUtf8("Informe o tipo, a identificação e a quantidade da unidade.");
inline const QString kSelecioneDocumento = QString::fromUtf8("Selecione um documento vinculado.");
inline const QString kSelecioneTransporte =
    QString::fromUtf8("Selecione uma unidade de transporte.");
inline const QString kTransporteNaoEncontrado =
    QString::fromUtf8("A unidade de transporte não foi encontrada.");
inline const QString kCargaNaoEncontrada =
    QString::fromUtf8("A unidade de carga não foi encontrada.");
}  // namespace mensagens_telas_mdfe

// The edit session of a manifest: loading, locking and saving.
namespace mensagens_edicao_mdfe {
inline const QString kNaoEncontrado = QString::fromUtf8("O MDF-e selecionado não foi encontrado.");
inline const QString kEmpresaNaoEncontrada =
    QString::fromUtf8("A configuração da empresa não foi encontrada.");
// A complete sentence that names no cause, so it can follow another message as advice. Kept apart,
// its wording changes in one place.
inline const QString kConfiraAntes =
    QString::fromUtf8("Confira o manifesto na lista antes de tentar novamente.");
inline const QString kDeixouDeEstarAberto =
    QString::fromUtf8("O manifesto deixou de estar em aberto. Confira a situação na manutenção.");
// The manifest (or one of its CIOT operations) held by another session: nothing written.
inline const QString kEmUsoEmOutraEstacao =
    QString::fromUtf8("O MDF-e está sendo alterado em outra estação. Aguarde e grave novamente.");
// %1 takes the name of the group of data that could not be written and sits after "em", so the
// name has to read well there without an article. The text asserts a failure; an unconfirmed save
// belongs to kNaoConfirmada below.
inline const QString kFalhaGrupo = QString::fromUtf8("Falha ao gravar as alterações em %1.");
// A new manifest whose number another workstation took meanwhile: the next save numbers it
// again.
inline const QString kNumeroEmOutraEstacao = QString::fromUtf8(
    "Outra estação gravou um MDF-e com este número. Grave novamente para numerá-lo outra vez.");
// A manifest another workstation changed after it was opened: nothing written.
inline const QString kAlteradoEmOutraEstacao = QString::fromUtf8(
    "O MDF-e foi alterado em outra estação. Feche e abra o manifesto para conferir as "
    "alterações.");
// Claims neither success nor failure, because a commit whose answer is lost may still have taken
// effect in the database. ConfirmarOuLancar deals with that same case by closing the connection
// and throwing the failure it was given.
inline const QString kNaoConfirmada =
    QString::fromUtf8("Não foi possível confirmar a gravação. Confira o manifesto na lista.");
// Speaks of the manifest as already holding the CIOT and asks for a check of the link. The edit
// tab has a constant of the same name in textos_cadastro_mdfe with other wording, so qualify the
// name where both are visible.
inline const QString kCIOTRepetido =
    QString::fromUtf8("O CIOT já consta neste MDF-e. Confira o vínculo antes de alterar.");
inline const QString kReabraParaVincular =
    QString::fromUtf8("Reabra o manifesto para conferir o vínculo do CIOT.");
inline const QString kSalveAntesDeVincular =
    QString::fromUtf8("Salve as alterações do MDF-e antes de vincular o CIOT.");
}  // namespace mensagens_edicao_mdfe

// The session of a manifest's unloading documents.
namespace mensagens_documentos_mdfe {
// Says 44 characters and not 44 digits on purpose: the issuer's CNPJ inside the key may contain
// letters, as ConferirChaveDocumentoMDFe allows. The window's texts below split this message into
// one for the municipality and one for the key.
inline const QString kInformeMunicipioChave =
    QString::fromUtf8("Informe o município de descarregamento e a chave com 44 caracteres.");
inline const QString kGravacaoNaoConfirmada = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Reabra a lista de documentos para conferir.");
// After "Salvar" or a failed commit nothing more is written through the session.
inline const QString kSessaoEncerrada = QString::fromUtf8(
    "Os documentos deste MDF-e já foram gravados. Reabra a lista de documentos para alterar.");
}  // namespace mensagens_documentos_mdfe

// The window of a manifest's unloading documents.
namespace mensagens_documentos_tela_mdfe {
inline const QString kInformeMunicipio =
    QString::fromUtf8("Informe o município de descarregamento.");
inline const QString kInformeChave =
    QString::fromUtf8("Informe a chave de acesso com 44 caracteres.");
inline const QString kMunicipioNaoEncontrado =
    QString::fromUtf8("Município de descarregamento não encontrado no manifesto.");
}  // namespace mensagens_documentos_tela_mdfe

// Filling a manifest for sending, its CIOT links and the check of its signed XML.
namespace mensagens_emissao_mdfe {
inline const QString kNaoEncontrado =
    QString::fromUtf8("MDF-e não encontrado na base de dados, por favor tente novamente!");
inline const QString kIEProprietario = QString::fromUtf8(
    "Campor I.E. obrigatório quando o proprietário não é o emitente iniciado no aplicativo");
// %1 names which place of the full-load data has the postcode at fault. The text is about a
// postcode with no digit at all, so one that merely has too few digits would be misdescribed by
// it.
inline const QString kCEPSemDigitos =
    QString::fromUtf8("O CEP da lotação em %1 não contém dígitos.");
inline const QString kSemDescarregamento =
    QString::fromUtf8("Favor informar o município de descarregamento.");
inline const QString kSemCTe = QString::fromUtf8("Favor informar ao menos um CT-e.");
inline const QString kSemNFe = QString::fromUtf8("Favor informar ao menos uma NF-e.");
// Must stay above kCIOTObrigatorio, which copies it while being initialised. Inline variables are
// initialised in their order of definition here, so moving this one below would append a string
// that is not built yet.
inline const QString kOrientacaoCIOT = QString::fromUtf8(
    "Em Transporte → CIOT, informe o código externo e o CPF ou CNPJ de quem o gerou. Depois "
    "salve o MDF-e.");
inline const QString kCIOTObrigatorio =
    QString::fromUtf8("CIOT obrigatório para este MDF-e. ") + kOrientacaoCIOT;
// %1 is the row, and %2 and %3 are two pieces of text joined by a single space. Each piece should
// bring its own punctuation, and an empty %3 leaves a space at the end of the message.
inline const QString kCIOTLinha = QString::fromUtf8("CIOT na linha %1: %2 %3");
// States that the manifest was not signed, which holds only if the comparison of the links with
// the generated XML comes before the signature. Moving such a check after signing would make the
// last sentence untrue.
inline const QString kCIOTForaDoXML = QString::fromUtf8(
    "O XML gerado pelo Fx não contém todos os vínculos de CIOT informados. O MDF-e não foi "
    "assinado.");
inline const QString kXMLNaoCarregado =
    QString::fromUtf8("Não foi possível carregar o XML assinado para reenvio.");
inline const QString kChaveOuAmbiente =
    QString::fromUtf8("A chave ou o ambiente do XML diverge da consulta.");
// Separates an XML with no signature at all from one whose signature is present but does not
// validate, which is the case of kAssinaturaInvalida.
inline const QString kSemAssinatura = QString::fromUtf8("O XML gravado não contém assinatura.");
inline const QString kAssinaturaInvalida =
    QString::fromUtf8("O XML gravado não pôde ser validado com a assinatura original.");
// This text and kSituacaoMudou describe data that changed between being read and being used again.
// Both mean that the result obtained meanwhile no longer belongs to what is stored, so it should
// not be recorded over it.
inline const QString kXMLMudou = QString::fromUtf8("O XML assinado mudou durante a consulta.");
inline const QString kSituacaoMudou =
    QString::fromUtf8("A situação do MDF-e mudou. Consulte novamente para atualizar a lista.");
}  // namespace mensagens_emissao_mdfe

// The sending to the authority, its answers and the manifest's events.
namespace mensagens_autorizacao_mdfe {
inline const QString kEnvioNaoIniciado = QString::fromUtf8("O envio não foi iniciado. %1");
// %1 is the key and %2 a closing detail. Free text is best filled last: with chained arg calls, a
// detail containing "%2" that was inserted first would be taken for a marker by the next call.
inline const QString kConsulteAChave =
    QString::fromUtf8("Consulte a chave %1 antes de tentar enviar novamente. %2");
inline const QString kSemSituacao = QString::fromUtf8(
    "A SEFAZ não retornou a situação do manifesto. Consulte a chave %1 antes de tentar enviar "
    "novamente.");
inline const QString kRetornoEnvio = QString::fromUtf8("Retorno do envio do MDF-e: %1 - %2");
// Mentions two keys, the returned one and the sent one, but has a single marker. The caller
// therefore decides which key the user is told to consult.
inline const QString kChaveDifere = QString::fromUtf8(
    "A chave do retorno difere da chave enviada. Consulte a situação da chave %1.");
// For an authorisation that exists at SEFAZ but was not recorded locally. Protocol comes first,
// key second and the detail third; kConfiraProtocolo uses the same order, and swapping the first
// two would show the user a protocol labelled as a key.
inline const QString kAutorizouSemGravar = QString::fromUtf8(
    "A SEFAZ autorizou o MDF-e. Confira o protocolo %1 e consulte a chave %2 antes de tentar "
    "novamente. %3");
inline const QString kChaveJaGravada = QString::fromUtf8(
    "O MDF-e já tem uma chave gravada ou deixou de estar em aberto. Consulte a situação antes de "
    "enviar.");
inline const QString kNaoConfirmada = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Consulte a situação do MDF-e antes de repetir a "
    "operação.");
inline const QString kNaoLocalizado =
    QString::fromUtf8("O MDF-e não foi localizado pelo número e série.");
inline const QString kDadosMudaram =
    QString::fromUtf8("Os dados do MDF-e mudaram. Atualize a lista e consulte novamente.");
inline const QString kConfiraProtocolo =
    QString::fromUtf8("Confira o protocolo %1 e consulte a chave %2. %3");
inline const QString kSemProtocolo =
    QString::fromUtf8("A consulta não retornou o protocolo de autorização da chave informada.");
inline const QString kXMLConsulta =
    QString::fromUtf8("Não foi possível carregar o XML do MDF-e para consulta.");
// A definite rejection, unlike kEventoAceitoSemGravar, where the event stands at SEFAZ, and
// kEventoIndeterminado, where the outcome is unknown. Mixing them up would lead the user to repeat
// an event that has already been accepted.
inline const QString kEventoRejeitado =
    QString::fromUtf8("O evento do MDF-e foi rejeitado.\r\nCódigo: %1\r\nMotivo: %2");
inline const QString kEventoAceitoSemGravar = QString::fromUtf8(
    "O evento foi aceito pela SEFAZ. Confira o protocolo %1 e a situação do MDF-e antes de "
    "tentar novamente. %2");
inline const QString kXMLEvento = QString::fromUtf8("Não foi possível carregar o XML do MDF-e.");
inline const QString kSemMunicipioDescarga =
    QString::fromUtf8("O XML do MDF-e não contém município de descarregamento.");
// Five markers in the order batch, environment, agency, status and reason. The reason is free text
// and comes last, so with chained arg calls no later call scans it for markers.
inline const QString kEventoIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar o retorno do evento do MDF-e. Consulte a situação antes de "
    "tentar novamente.\r\nLote: %1\r\nAmbiente: %2\r\nÓrgão: %3\r\nStatus: %4\r\nMotivo: %5");
inline const QString kNaoAutorizadoLocal = QString::fromUtf8(
    "O MDF-e não está mais autorizado na base local. Confira a situação do documento.");
inline const QString kEventoNaoConfirmado =
    QString::fromUtf8("A gravação do evento do MDF-e não foi confirmada.");
// Worded for a justification that is missing, while kJustificativaCurta is for one that was typed
// but has fewer than 15 characters.
inline const QString kInformeJustificativa =
    QString::fromUtf8("Informe a justificativa do cancelamento.");
inline const QString kChaveInvalida = QString::fromUtf8("Chave de acesso da MDF-e inválida.");
// The length of 15 is written into the sentence, so a check that uses another number has to change
// this text with it. The same goes for the minimum in kJustificativaCurta.
inline const QString kProtocoloInvalido = QString::fromUtf8(
    "Número do protocolo inválido, o número do protocolo deve ter 15 caracteres.");
inline const QString kXMLNaoInformado = QString::fromUtf8("XML da MDF-e não informado.");
inline const QString kJustificativaCurta =
    QString::fromUtf8("A justificativa deve possuir no mínimo 15 caracteres.");
}  // namespace mensagens_autorizacao_mdfe

// The manifests' list window.
namespace textos_lista_mdfe {
inline const QString kCaption = QString::fromUtf8("Manifesto de Documentos Eletrônico MDF-e");
inline const QString kNumeroInvalido = QString::fromUtf8("Informe um número de MDF-e válido.");
inline const QString kPeriodoInvalido =
    QString::fromUtf8("Informe o período de emissão em ordem crescente.");
inline const QString kSemXMLConsulta =
    QString::fromUtf8("O MDF-e não possui XML para consultar a situação.");
inline const QString kSemXMLDAMDFE =
    QString::fromUtf8("O MDF-e não possui XML disponível para o DAMDFE.");
inline const QString kApenasUmRegistro =
    QString::fromUtf8("Opção permitida para apenas 1 registro!");
inline const QString kChaveJaGravada = QString::fromUtf8(
    "Já existe uma chave gravada para este MDF-e. Use Consultar situação antes de enviar.");
// A prefix: the trailing space separates it from what the caller appends, so it must survive any
// tidying of the text.
inline const QString kSemXMLAutorizado = QString::fromUtf8("Sem XML autorizado: ");
}  // namespace textos_lista_mdfe

// The manifest's edit tab.
namespace textos_cadastro_mdfe {
inline const QString kTitulo = QStringLiteral("MDF-e");
inline const QString kPendenciaCIOT = QString::fromUtf8(
    "Em Transporte → CIOT, clique em Incluir para adicionar o vínculo ou limpe os campos do CIOT "
    "antes de salvar.");
inline const QString kBloqueio =
    QString::fromUtf8("Reabra o MDF-e pela manutenção para conferir a gravação.");
inline const QString kCIOTRepetido =
    QString::fromUtf8("O código informado já está vinculado a este MDF-e.");
// Fits a false answer of DadosVeiculoMDFe, which means no state was found for the plate. A true
// answer can still come with a tare of zero, a case this text does not describe.
inline const QString kSemDadosVeiculo = QString::fromUtf8(
    "Confira a UF e a tara do veículo. Nenhum dado complementar foi encontrado para esta placa.");
inline const QString kCPFBuscaInvalido =
    QString::fromUtf8("Informe um CPF válido para buscar o condutor.");
// Fits an empty answer of NomeCondutorMDFe. It does not block: the user types the name and goes
// on.
inline const QString kCondutorSemHistorico = QString::fromUtf8(
    "Condutor sem histórico de MDF-e para este CPF. Preencha o nome para continuar.");
inline const QString kRemoverReboque =
    QString::fromUtf8("Deseja realmente remover o reboque selecionado?");
inline const QString kRemoverValePedagio =
    QString::fromUtf8("Deseja remover o vale-pedágio selecionado?");
inline const QString kFecharComValePedagio =
    QString::fromUtf8("Salve ou cancele a edição do vale-pedágio antes de fechar a ficha.");
inline const QString kFecharComReboque =
    QString::fromUtf8("Salve ou cancele a edição do reboque antes de fechar a ficha.");
// Ends in a line break so that the appended items start on a line of their own.
// PendenciasValePedagio returns its labels without a leading break, so joining the two leaves no
// blank line.
inline const QString kPreenchaObrigatorios =
    QString::fromUtf8("Preencha os campos obrigatórios.\r\n");
inline const QString kFornecedor = QString::fromUtf8("CNPJ do fornecedor: ");
inline const QString kPagador = QString::fromUtf8("Documento do responsável pelo pagamento: ");
// Asks for an amount greater than zero, so the wording suits zero as well as negative values,
// whatever the constant's name suggests.
inline const QString kValorNegativo =
    QString::fromUtf8("Informe um valor de vale-pedágio maior que zero.");
inline const QString kTituloCIOT = QStringLiteral("CIOT");
inline const QString kSelecioneRodoviario = QString::fromUtf8("Selecione um MDF-e rodoviário.");
inline const QString kSalvarAntesCIOT =
    QString::fromUtf8("Salvar o MDF-e e continuar para a ficha do CIOT?");
inline const QString kSalvoContinueCIOT =
    QString::fromUtf8("MDF-e salvo. Continue a preparação do CIOT na ficha.");
inline const QString kCIOTVinculado = QString::fromUtf8("CIOT confirmado e vinculado ao MDF-e.");
inline const QString kTituloCIOTVinculado = QStringLiteral("CIOT vinculado");
// The link is already stored at this point and only the grid is out of date, so the user is told
// to reopen the manifest and not to link again.
inline const QString kVinculoGravadoReabra =
    QString::fromUtf8("O vínculo foi gravado. Reabra o MDF-e para atualizar a grade.");
inline const QString kTituloCIOTConfirmado = QStringLiteral("CIOT confirmado");
inline const QString kTituloConfiraMDFe = QStringLiteral("Confira o MDF-e");
inline const QString kValoresPreservados =
    QString::fromUtf8("Os valores já informados foram preservados.\r\n");
}  // namespace textos_cadastro_mdfe

}  // namespace transport
