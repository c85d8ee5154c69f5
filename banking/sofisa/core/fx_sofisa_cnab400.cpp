// Banco Sofisa's CNAB 400 records and rejection reasons, shared by its three forms.
#include "banking/sofisa/core/fx_sofisa_cnab400.h"

#include <cmath>
#include <span>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/registro_cnab.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::base::TDateTime;
using platform::fxutil::SomenteNumeros;

namespace {

// Both members point at string literals, which live for the whole program, so the tables can be
// constexpr and handed out as views without copying. The texts hold accented characters in UTF-8,
// while the codes are plain ASCII; TextoMotivoSofisa reads each accordingly.
struct Motivo {
    const char* codigo;
    const char* texto;
};

// A code has a meaning only inside its group: "05" is a title already written off or settled here,
// but an invalid due date in the other two tables. Merging the tables would therefore give wrong
// texts.
constexpr Motivo kBaixa[] = {
    {"05", "Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "Solicitação de baixa para título não registrado no sistema"},
    {"08", "Solicitação de baixa para título em float"},
};

// The lookup walks the table from the top and stops at the first match, so the order of rows is
// free but a code entered twice would show only its first text. Code "20" speaks of a missing free
// field here and of a non-numeric IOF in kEntrada.
constexpr Motivo kInstrucao[] = {
    {"04", "Data de vencimento não numérica ou inválida"},
    {"05", "Data de Vencimento inválida ou fora do prazo mínimo"},
    {"14", "Registro em duplicidade"},
    {"19", "Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "Campo livre não informado"},
    {"21", "Título não registrado no sistema"},
    {"22", "Título baixado ou liquidado"},
    {"26", "Espécie de documento inválida"},
    {"27", "Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {"28", "Título tem instrução de cartório ativa"},
    {"29", "Título não tem instrução de carteira ativa"},
    {"30", "Existe instrução de não protestar, ativa para o título"},
    {"36", "Valor de permanência (mora) não numérico"},
    {"37", "Título Descontado – Instrução não permitida para a carteira"},
    {"38",
     "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + "
     "multa"},
    {"39", "Título em cartório"},
    {"40", "Instrução recusada – Reprovado no Represamento para Análise"},
    {"44", "Título zerado ou em branco; ou não numérico na remessa"},
    {"51", "Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"53", "Prazo de vencimento do título excede ao da contratação"},
    {"57",
     "Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo "
     "para protesto inválido."},
    {"AA", "Serviço de cobrança inválido"},
    {"AE", "Título não possui abatimento"},
    {"AG", "Movimento não permitido – Título à vista ou contra apresentação"},
    {"AH", "Cancelamento de valores inválidos"},
    {"AI", "Nossa carteira inválida"},
    {"AK", "Título pertence a outro cliente"},
    {"AU", "Data da ocorrência inválida"},
    {"AY", "Título deve estar em aberto e vencido para acatar protesto"},
    {"CB", "Título possui protesto efetivado/a efetivar hoje"},
    {"CT", "Título já baixado"},
    {"CW", "Título já transferido"},
    {"DO", "Título em Prejuízo"},
    {"JK", "Produto não permite alteração de valor de título"},
    {"JQ", "Título em Correspondente – Não alterar Valor"},
    {"JS", "Título possui Descontos/Abto/Mora/Multa"},
    {"JT", "Título possui Agenda de Protesto/Devolução"},
    {"99", "Ocorrência desconhecida na remessa"},
};

// Rows that also appear in kInstrucao are kept separately because the wording can differ by group:
// "39" is a non-numeric rebate here and a title at the notary's office there. A text split over
// two literals is joined by the compiler, so the space at the end of the first part must stay.
constexpr Motivo kEntrada[] = {
    {"03", "CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", "Sigla do Estado inválida"},
    {"05", "Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", "Código do Banco inválido"},
    {"08", "Nome do sacado não informado"},
    {"10", "Logradouro não informado"},
    {"14", "Registro em duplicidade"},
    {"19", "Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "Valor de IOF não numérico"},
    {"21", "Movimento para título não cadastrado no sistema"},
    {"22", "Valor de desconto + abatimento maior que o valor do título"},
    {"25", "CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", "Espécie de documento inválida"},
    {"27", "Data de emissão do título inválida"},
    {"28", "Seu número não informado"},
    {"29", "CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", "Valor do título não numérico ou inválido"},
    {"36", "Valor de permanência (mora) não numérico"},
    {"37",
     "Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do "
     "título"},
    {"38", "Valor de desconto/abatimento não numérico ou inválido"},
    {"39", "Valor de abatimento não numérico"},
    {"42", "Título já existente em nossos registros. Nosso número não aceito"},
    {"43", "Título enviado em duplicidade nesse movimento"},
    {"44", "Título zerado ou em branco; ou não numérico na remessa"},
    {"46", "Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {"51", "Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", "Sacador/Avalista não informado"},
    {"53", "Prazo de vencimento do título excede ao da contratação"},
    {"54", "Banco informado não é nosso correspondente 140-142"},
    {"55",
     "Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", "Nosso número no correspondente não foi informado"},
    {"57",
     "Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo "
     "para protesto inválido"},
    {"58", "Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", "CNPJ/CPF do sacado inválido – título recusado"},
    {"87", "Excede Prazo máximo entre emissão e vencimento"},
    {"AA", "Serviço de cobrança inválido"},
    {"AB", "Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", "Título não possui abatimento"},
    {"AG", "Movto não permitido para título À Vista/Contra Apresentação"},
    {"AH", "Cancelamento de Valores Inválidos"},
    {"AI", "Nossa carteira inválida"},
    {"AJ", "Modalidade com bancos correspondentes inválida"},
    {"AK", "Título pertence a outro cliente"},
    {"AL", "Sacado impedido de entrar nesta cobrança"},
    {"AT", "Valor Pago Inválido"},
    {"AU", "Data da ocorrência inválida"},
    {"AV", "Valor da tarifa de cobrança inválida"},
    {"AX", "Título em pagamento parcial"},
    {"AY", "Título em Aberto e Vencido para acatar protestol"},
    {"BA", "Banco Correspondente Recebedor não é o Cobrador Atual"},
    {"BB", "Título deve estar em cartório para baixar"},
    {"BC", "Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", "Análise gerencial-sacado inadimplente"},
    {"BE", "Análise gerencial-sacado difere do exigido"},
    {"BF", "Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", "Análise gerencial-sacado com baixa liquidez"},
    {"BH", "Análise gerencial-sacado excede concentração"},
    {"CC", "Valor de iof incompatível com a espécie documento"},
    {"CD", "Efetivação de protesto sem agenda válida"},
    {"CE", "Título não aceito - pessoa física"},
    {"CF", "Excede prazo máximo da entrada ao vencimento"},
    {"CG", "Título não aceito – por análise gerencial"},
    {"CH", "Título em espera – em análise pelo banco"},
    {"CJ", "Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", "Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", "Título rejeitado pela checagem de duplicatas"},
    {"DA", "Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", "Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", "Análise gerencial - cedente com limite cancelado"},
    {"DD", "Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", "Análise gerencial - apontamento no Serasa"},
    {"DG", "Endereço sacador/avalista não informado"},
    {"DH", "Cep do sacador/avalista não informado"},
    {"DI", "Cidade do sacador/avalista não informado"},
    {"DJ", "Estado do sacador/avalista inválido ou n informado"},
    {"DM", "Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", "Título Descontado com Prazo ZERO – Recusado"},
    {"DP", "Data de Referência menor que a Data de Emissão do Título"},
    {"DT", "Nosso Número do Correspondente não deve ser informado"},
    {"EB", "HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", "Endereço do sacador incompleto (lei 12.039)"},
    {"G2", "Sacador impedido de movimentar"},
    {"G3", "Concentração de cep não permitida"},
    {"G4", "Valor do título não permitido"},
    {"HA", "Serviço e Modalidade Incompatíveis"},
    {"HB", "Inconsistências entre Registros Título e Sacador"},
    {"HC", "Ocorrência não disponível"},
    {"HD", "Título com Aceite"},
    {"HF", "Baixa Liquidez do Sacado"},
    {"HG", "Sacado Informou que não paga Boletos"},
    {"HH", "Sacado não confirmou a Nota Fiscal"},
    {"HI", "Checagem Prévia não Efetuada"},
    {"HJ", "Sacado desconhece compra e Nota Fiscal"},
    {"HK", "Compra e Nota Fiscal canceladas pelo sacado"},
    {"HL", "Concentração além do permitido pela área de Crédito"},
    {"HM", "Vencimento acima do permitido pelo área de Crédito"},
    {"HN", "Excede o prazo limite da operação"},
    {"IX", "Título de Cartão de Crédito não aceita instruções"},
    {"JB", "Título de Cartão de Crédito inválido para o Produto"},
    {"JC", "Produto somente para Cartão de Crédito"},
    {"JH", "CB Direta com operação de Desconto Automático"},
    {"JI", "Espécie de Documento incompatível para produto de Cartão de Crédito"},
};

// Gives a view of one static table, so the result stays valid after the call and has no owner to
// worry about. TextoMotivoSofisa uses it to search the three tables of different lengths with one
// loop.
std::span<const Motivo> Grupo(GrupoMotivoSofisa grupo) {
    switch (grupo) {
        case GrupoMotivoSofisa::Baixa:
            return kBaixa;
        case GrupoMotivoSofisa::Instrucao:
            return kInstrucao;
        case GrupoMotivoSofisa::Entrada:
            break;
    }
    // Entrada leaves the switch and ends here, and so would a value outside the enumeration, so
    // each path returns a table.
    return kEntrada;
}

// Codes the payer's kind for positions 219 to 220. A person who is neither pFisica nor pJuridica
// gets "99", whereas the beneficiary's field in the detail knows just "02" for pJuridica and "01"
// for the rest.
QString TipoPessoa(TFxPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("99");
    }
}

}  // namespace

// Searches the group's table in sequence, without trimming or padding the code: "5" or "05 " does
// not find "05". The caller must pass the two characters as they stand in the return record.
QString TextoMotivoSofisa(GrupoMotivoSofisa grupo, const QString& codigo) {
    for (const Motivo& m : Grupo(grupo)) {
        if (codigo == QLatin1String(m.codigo)) {
            // The text must be decoded as UTF-8; read as Latin-1, each accented letter would turn
            // into two wrong characters.
            return QString::fromUtf8(m.texto);
        }
    }
    return QString();
}

// Pairs with TextoMotivoSofisa: this picks the group and that one finds the text. The kinds
// counted as entry refusals come from the caller, so each form can pass its own list without a
// change here.
std::optional<GrupoMotivoSofisa> GrupoMotivoDoTipo(
    TFxTipoOcorrencia tipo, std::initializer_list<TFxTipoOcorrencia> entradas) {
    // The two fixed refusals are tested before the list, so putting either of them in `entradas`
    // has no effect.
    if (tipo == toRetornoBaixaRejeitada) {
        return GrupoMotivoSofisa::Baixa;
    }
    if (tipo == toRetornoInstrucaoRejeitada) {
        return GrupoMotivoSofisa::Instrucao;
    }
    for (TFxTipoOcorrencia entrada : entradas) {
        if (tipo == entrada) {
            return GrupoMotivoSofisa::Entrada;
        }
    }
    // An empty optional keeps "no reason group" apart from Entrada, so a caller must test it
    // before looking up a text.
    return std::nullopt;
}

// Used for both the fine days and the protest days of the detail. A date of zero or less counts as
// not set and gives 0, as does one on or before the due date.
int DiasAposVencimento(const TFxTitulo& titulo, TDateTime data) {
    if (data <= 0 || data <= titulo.Vencimento()) {
        return 0;
    }
    // Both dates lose their time of day before the subtraction, so whole calendar days are
    // counted. With a due date of 45000.0, a date of 45005.75 gives 5, and 45000.5, later on the
    // same day, gives 0.
    return static_cast<int>(std::floor(data) - std::floor(titulo.Vencimento()));
}

// Decides by the first character and the length, not by looking at the key itself. A "1" record of
// 444 characters gives 444 and one of exactly 400 gives 400; another record type, or an empty
// view, gives 400 whatever its length. The view must begin at the record's first character.
int TamanhoRegistroSofisa400(QStringView registro) {
    return registro.startsWith(QChar('1')) && registro.size() > 400 ? 444 : 400;
}

// The shared 400-position builder does the layout; what is supplied here is the bank's own part.
// The transmission code takes 20 positions from 27, that is 27 to 46. The date comes from the
// boleto's own Agora(), converted to TDateTime, rather than from a direct reading of the system
// clock.
QString HeaderSofisa400(TFxBoleto& boleto) {
    const TFxCedente& c = boleto.Cedente();
    return HeaderCobranca400(
        RegistroCnab(400, QStringLiteral("header CNAB 400"), boleto.RemoveAcentosArqRemessa),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoTransmissao, "código de transmissão"}, c.Nome, 637,
        QStringLiteral("BANCO SOFISA SA"), platform::base::DateTimeToTDateTime(boleto.Agora()));
}

// Works out the fine and the NF-e key first, then lays out the 400 fixed positions, and appends
// the key last. What differs between forms arrives in `d`, already formatted: the Fixo fields such
// as `nossoNumero`, `codigoCarteira` and `especie` must come with the widths noted in
// DetalheSofisa400.
QString DetalheSofisa400Registro(TFxBoleto& boleto, const TFxTitulo& titulo,
                                 const DetalheSofisa400& d, int sequencia) {
    const TFxCedente& c = boleto.Cedente();
    // The payer's name is cut in two: the first 30 characters go to 235, and `mid(30)` supplies
    // the next 10 at 265 when `nomePagador40` is set. A 35-character name thus leaves 5 characters
    // in the second field, and a name of 30 or fewer leaves it empty. The document is replaced by
    // an empty string just when `somenteDocumentoValido` is set and the check fails.
    const TFxSacado& sacado = titulo.Sacado;
    // PercentualMulta holds the fine in both cases, as an amount when MultaValorFixo is set and as
    // a percentage otherwise. Zero or less means no fine, which gives code "0" and a zero value.
    const bool multa = titulo.PercentualMulta > 0;
    // This code tells the reader how to scale the 13 positions that follow, so the two must be
    // chosen from the same flags. A fixed fine of 15.50 gives code "1" and 1550; a fine of 2%
    // gives code "2" and 20000.
    const QString codigoMulta = !multa                  ? QStringLiteral("0")
                                : titulo.MultaValorFixo ? QStringLiteral("1")
                                                        : QStringLiteral("2");
    // A fixed fine in cents, a percentage with four decimals.
    const QString valorMulta =
        CampoEscalado(multa ? titulo.PercentualMulta : 0, titulo.MultaValorFixo ? 2 : 4, 13,
                      "valor da multa (posições 91 a 103)");
    // The key is kept out of the field list because that record is declared with 400 positions.
    // When `chaveSempre` is off and the title has no NF-e, nothing is added and the record stays
    // at 400.
    const QString chave = ChaveNFe400(titulo, d.chaveSempre);
    using enum TipoCampoCnab;
    // Each entry gives a start position counted from 1, a width, a type, a value and a name. The
    // fields follow each other without gaps: 63 plus 27 is 90, where the next begins, and the last
    // one, 395 plus 6, ends at 400. Changing a width means moving the starts after it. The day
    // counts go in as numbers: a fine that starts two days after the due date writes 2 at position
    // 104.
    const QString detalhe =
        RegistroCnab(400, QStringLiteral("de detalhe (tipo 1)"), boleto.RemoveAcentosArqRemessa)
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pJuridica ? "02" : "01",
                 "tipo de inscrição do beneficiário"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 20, Alfa, c.CodigoTransmissao.trimmed(), "código de transmissão"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 27, Fixo, d.nossoNumero, "nosso número"},
                {90, 1, Fixo, codigoMulta, "código da multa"},
                {91, 13, Fixo, valorMulta, "valor da multa"},
                {104, 2, Num, DiasAposVencimento(titulo, titulo.DataMulta),
                 "dias da multa (posições 104 a 105)"},
                {106, 2, Brancos},
                {108, 1, Fixo, d.codigoCarteira, "código da carteira"},
                {109, 2, Fixo,
                 CodigoMovimentoRemessa400(titulo.OcorrenciaOriginal.Tipo,
                                           {{toRemessaCancelarInstrucaoProtesto, "18"}}),
                 "código de ocorrência"},
                {111, 10, Alfa, d.numeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, d.bancoCobrador, "banco cobrador"},
                {143, 5, Num, d.agenciaCobradora, "agência cobradora (posições 143 a 147)"},
                {148, 2, Fixo, d.especie, "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, d.instrucao1, "primeira instrução (posições 157 a 158)"},
                {159, 2, Num, d.instrucao2, "segunda instrução (posições 159 a 160)"},
                {161, 13, Fixo,
                 CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 161 a 173)"),
                 "juros de mora"},
                {174, 6, Data6, d.dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, TipoPessoa(sacado.TipoPessoa), "tipo de inscrição do pagador"},
                {221, 14, Inscricao,
                 d.somenteDocumentoValido && !platform::fxutil::CPFouCNPJValido(sacado.CNPJCPF)
                     ? QString()
                     : sacado.CNPJCPF,
                 "CNPJ/CPF do pagador"},
                {235, 30, Alfa, sacado.NomeSacado, "nome do pagador"},
                {265, 10, d.nomePagador40 ? Alfa : Brancos,
                 d.nomePagador40 ? sacado.NomeSacado.mid(30) : QString(), "nome do pagador"},
                {275, 40, Alfa, (sacado.Logradouro + QChar(' ') + sacado.Numero).trimmed(),
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 327 a 334)"},
                {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 30, Alfa, d.sacador, "sacador/avalista"},
                {382, 10, Brancos},
                {392, 2, Num, DiasAposVencimento(titulo, titulo.DataProtesto()),
                 "dias de protesto (posições 392 a 393)"},
                {394, 1, Fixo, "0", "moeda"},
                {395, 6, Num, sequencia, "sequencial do registro"},
            });
    // The key must come after the fixed part, at position 401. The resulting length is what
    // TamanhoRegistroSofisa400 uses to tell the two sizes apart.
    return detalhe + chave;
}

// An empty result means that no record was made and `sequencia` was not used, so the caller should
// advance its numbering only for a non-empty one.
QString MensagemSofisa400(TFxBoleto& boleto, const TFxTitulo& titulo, int sequencia) {
    if (titulo.Mensagem.isEmpty()) {
        return QString();
    }
    return RegistroLinhas400(
        RegistroCnab(400, QStringLiteral("de mensagem (tipo 2)"), boleto.RemoveAcentosArqRemessa),
        titulo.Mensagem, sequencia);
}

// The shared table turns the code into a kind, and an empty answer from it means the code is
// unknown. Keeping `atual` then prevents a return from wiping the kind the title already had.
QString EspecieLidaSofisa400(int codigo, const QString& atual) {
    const QString especie = EspecieLida400(codigo, "OU");
    return especie.isEmpty() ? atual : especie;
}

// Copies one return line into a title that may already hold data. Most fields are overwritten, but
// the due date, species and credit date keep their old value when the line brings none. Reasons
// are appended, so reading into the same title twice would list them twice.
void LerDetalheRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& t, int codigo,
                                const std::function<QString(const QString&)>& descricao) {
    t.SetCarteira(linha.Copiar(108, 1));
    t.DataOcorrencia = linha.Data(111, 2);
    t.NumeroDocumento = linha.Copiar(117, 10);
    // Reasons are read just for a positive occurrence code. `descricao` must then hold a callable
    // function, since calling an empty std::function throws.
    if (codigo > 0) {
        // Four codes of two characters sit at 378, 380, 382 and 384, ending at 385, right before
        // the credit date at 386.
        for (int pos = 378; pos <= 384; pos += 2) {
            const QString motivo = linha.Copiar(pos, 2);
            // The codes are packed to the left, so the first "00" or blank ends the list. With
            // "0514" followed by blanks, "05" and "14" are kept and the loop stops at 382; a code
            // after a gap is not read.
            if (motivo == QLatin1String("00") || motivo.trimmed().isEmpty()) {
                break;
            }
            t.MotivoRejeicaoComando.append(motivo);
            // The description is added even when it is empty, so both lists grow together and the
            // same index refers to the same reason.
            t.DescricaoMotivoRejeicaoComando.append(descricao(motivo));
        }
    }
    const TDateTime vencimento = linha.Data(147, 2);
    // A date that is not above zero would erase the known due date, from which DiasAposVencimento
    // counts.
    if (vencimento > 0) {
        t.SetVencimento(vencimento);
    }
    // The amounts are stored without a test, so a zero in the line replaces an earlier value. From
    // 215 to 279, five fields of 13 positions follow each other: IOF, rebate, discount, amount
    // received and interest.
    t.SetValorDocumento(linha.Valor(153, 13));
    // The title's present species goes in as the fallback and comes back unchanged for an unknown
    // code.
    t.EspecieDoc = EspecieLidaSofisa400(static_cast<int>(linha.Inteiro(174, 2, 0)), t.EspecieDoc);
    t.ValorDespesaCobranca = linha.Valor(176, 13);
    t.ValorIOF = linha.Valor(215, 13);
    t.ValorAbatimento = linha.Valor(228, 13);
    t.ValorDesconto = linha.Valor(241, 13);
    t.ValorRecebido = linha.Valor(254, 13);
    // The interest is kept as a floating-point number, unlike the amounts above, so it needs the
    // explicit conversion.
    t.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
    // The six positions are first read as a plain number: "000000" means no credit date, and the
    // title keeps the one it had. Anything other than zero is then read again as a date.
    if (linha.Inteiro(386, 6, 0) != 0) {
        t.DataCredito = linha.Data(386, 2);
    }
}

}  // namespace banking
