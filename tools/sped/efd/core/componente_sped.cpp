/*
 * Keeps the blocks of a file in step with one set of settings and guards the start and the failure
 * of a generation. Each setter stores its value and passes it to every block that Blocos()
 * returns, so the blocks must exist before a setter runs. The checks then test the period and the
 * output name, and the tallies of the written records become 9900 entries in block 9. A failure
 * drops the output and clears the file names and the started flag.
 */
#include "tools/sped/efd/core/componente_sped.h"

#include <QCoreApplication>
#include <QDir>
#include <filesystem>

#include "tools/sped/efd/core/efd_conversoes.h"

namespace tools::sped::efd {

using platform::base::TDateTimeToDate;

namespace {

// Goes through UTF-16 in both directions, so accented folder and file names do not depend on the
// system's narrow character encoding.
std::filesystem::path Caminho(const QString& texto) {
    return std::filesystem::path(texto.toStdU16String());
}

QString Texto(const std::filesystem::path& p) {
    return QString::fromStdU16String(p.u16string());
}

}  // namespace

TComponenteSped::TComponenteSped(bool recusaVazios)
    : fxTxt_(std::make_unique<TFxTXTClass>()),
      bloco9_(std::make_unique<TBloco_9>()),
      recusaVazios_(recusaVazios) {
    // Only the text object gets the chunk size here: Blocos() is still pure virtual during this
    // constructor. The blocks receive it from PreparaBlocos.
    fxTxt_->SetLinhasBuffer(1000);
}

TComponenteSped::~TComponenteSped() {
    // The derived component is already destroyed at this point, so its DescartaAoFalhar could not
    // be reached; only the shared output is dropped.
    saida_.Descartar();
}

void TComponenteSped::ConfiguraPadrao() {
    SetPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                         : QDir::currentPath());
    SetDelimitador(QStringLiteral("|"));
    SetReplaceDelimitador(false);
    SetCurMascara(QStringLiteral("#0.00"));
    SetTrimString(true);
}

void TComponenteSped::SetPath(const QString& valor) {
    if (recusaVazios_ && valor.isEmpty()) {
        Falha(QStringLiteral("Campo não pode ser vazio!"));
    }
    QString pasta = valor.trimmed();
    // Both separators are tested because on Windows QDir::separator() is a backslash, and a folder
    // ending in "/" would otherwise get a second one.
    if (!pasta.isEmpty() && !pasta.endsWith(QChar('/')) && !pasta.endsWith(QDir::separator())) {
        pasta += QDir::separator();
    }
    path_ = pasta;
}

void TComponenteSped::SetArquivo(const QString& valor) {
    // Compared with the bare name kept earlier, so a value with a folder part normally goes on and
    // updates Path even when the name is the same.
    if (valor == arquivo_) {
        return;
    }
    const std::filesystem::path p = Caminho(valor);
    arquivo_ = Texto(p.filename());
    // "C:/efd/julho.txt" leaves "julho.txt" in Arquivo and sends "C:/efd" to Path; a bare name
    // leaves Path as it was.
    if (p.has_parent_path()) {
        SetPath(Texto(p.parent_path()));
    }
}

void TComponenteSped::SetDelimitador(const QString& valor) {
    if (recusaVazios_ && valor.isEmpty()) {
        Falha(QStringLiteral("Campo não pode ser vazio!"));
    }
    delimitador_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetDelimitador(valor);
    }
}

void TComponenteSped::SetReplaceDelimitador(bool valor) {
    replaceDelimitador_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetReplaceDelimitador(valor);
    }
}

void TComponenteSped::SetTrimString(bool valor) {
    trimString_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetTrimString(valor);
    }
}

void TComponenteSped::SetCurMascara(const QString& valor) {
    if (recusaVazios_ && valor.isEmpty()) {
        Falha(QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    }
    curMascara_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetCurMascara(valor);
    }
}

void TComponenteSped::SetOnError(TErrorEvent valor) {
    onError_ = valor;
    fxTxt_->SetOnError(valor);
    for (TFxSPED* b : Blocos()) {
        b->SetOnError(valor);
    }
}

void TComponenteSped::SetDT_INI(TDateTime valor) {
    dtIni_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetDT_INI(valor);
    }
    // Record 0000 holds its own copy of the period, so it is updated along with the blocks; true
    // selects the start date and false the end date.
    PeriodoNoRegistro0000(true, valor);
}

void TComponenteSped::SetDT_FIN(TDateTime valor) {
    dtFin_ = valor;
    for (TFxSPED* b : Blocos()) {
        b->SetDT_FIN(valor);
    }
    PeriodoNoRegistro0000(false, valor);
}

void TComponenteSped::ChecagensIniciais(const std::optional<QDate>& hoje) const {
    const QDate ini = TDateTimeToDate(dtIni_);
    const QDate fin = TDateTimeToDate(dtFin_);
    fxTxt_->Check(ini.day() == 1, QStringLiteral("CHECAGEM INICIAL: A data inicial deve "
                                                 "corresponder ao primeiro dia do mês informado!"));
    fxTxt_->Check(
        dtFin_ >= dtIni_,
        QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
    if (hoje) {
        fxTxt_->Check(fin <= *hoje,
                      QStringLiteral("CHECAGEM INICIAL: A data final \"%s\" não pode ser "
                                     "superior a data atual \"%s\"!"),
                      DataCurta(dtFin_), hoje->toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The month's real length is used: in February 2024 the 29th passes and the 28th is reported.
    fxTxt_->Check(fin.day() == fin.daysInMonth(),
                  QStringLiteral("CHECAGEM INICIAL: A data final deve corresponder ao último dia "
                                 "do mês informado!"));
}

void TComponenteSped::ChecaInicio() const {
    // Zero is the initial value of both dates and means that no period was given.
    if (dtIni_ == 0) {
        Falha(QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
    }
    if (dtFin_ == 0) {
        Falha(QStringLiteral("Informe a data final das informações contidas no arquivo!"));
    }
    if (arquivo_.trimmed().isEmpty() || path_.trimmed().isEmpty()) {
        Falha(QStringLiteral("Caminho ou nome do arquivo não informado!"));
    }
}

void TComponenteSped::ChecaIniciada() const {
    if (!inicializado_) {
        Falha(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
    }
}

void TComponenteSped::Novo9900(const QString& registro, int quantidade) {
    TRegistro9900* e = bloco9_->Registro9900().New();
    e->REG_BLC = registro;
    e->QTD_REG_BLC = quantidade;
}

void TComponenteSped::Novos9900(const QList<QPair<QString, int>>& contagens) {
    for (const auto& [registro, quantidade] : contagens) {
        // Types without lines get no entry: counts of 3, 0 and 1 produce two 9900 records.
        if (quantidade > 0) {
            Novo9900(registro, quantidade);
        }
    }
}

// Called by Protegido from its catch block, before the exception is rethrown. Afterwards
// ChecaIniciada refuses to go on until a generation is started again.
void TComponenteSped::Falhou() {
    DescartaAoFalhar();
    saida_.Descartar();
    fxTxt_->SetNomeArquivo(QString());
    for (TFxSPED* b : Blocos()) {
        b->SetNomeArquivo(QString());
    }
    inicializado_ = false;
}

}  // namespace tools::sped::efd
