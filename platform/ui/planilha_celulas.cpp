#include "platform/ui/planilha_celulas.h"

#include <QFile>
#include <stdexcept>

#include <xlsxwriter.h>

namespace platform::ui {
namespace {

void Conferir(lxw_error erro, const char* acao) {
    if (erro != LXW_NO_ERROR) {
        throw std::runtime_error(std::string(acao) + ": " + lxw_strerror(erro));
    }
}

}  // namespace

TPlanilhaCelulas::TPlanilhaCelulas(const QString& Arquivo, const QString& NomePlanilha) {
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    const QByteArray nome = QFile::encodeName(Arquivo);
    livro_ = workbook_new_opt(nome.constData(), &opcoes);
    if (!livro_) {
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a planilha %1.").arg(Arquivo).toStdString());
    }
    folha_ = workbook_add_worksheet(livro_, NomePlanilha.toUtf8().constData());
}

TPlanilhaCelulas::~TPlanilhaCelulas() {
    if (livro_) {
        // Not closed: the work is discarded (the caller removes the file).
        lxw_workbook_free(livro_);
    }
}

lxw_format* TPlanilhaCelulas::Formato(const QString& Formato) {
    if (Formato.isEmpty()) {
        return nullptr;
    }
    auto it = formatos_.find(Formato);
    if (it != formatos_.end()) {
        return it.value();
    }
    lxw_format* f = workbook_add_format(livro_);
    format_set_num_format(f, Formato.toUtf8().constData());
    formatos_.insert(Formato, f);
    return f;
}

void TPlanilhaCelulas::Texto(int Linha, int Coluna, const QString& Valor) {
    Conferir(worksheet_write_string(folha_, Linha, Coluna, Valor.toUtf8().constData(), nullptr),
             "planilha");
}

void TPlanilhaCelulas::Numero(int Linha, int Coluna, double Valor, const QString& Formato) {
    Conferir(worksheet_write_number(folha_, Linha, Coluna, Valor, this->Formato(Formato)),
             "planilha");
}

void TPlanilhaCelulas::Data(int Linha, int Coluna, const QDate& Valor, const QString& Formato) {
    lxw_datetime d{};
    d.year = Valor.year();
    d.month = Valor.month();
    d.day = Valor.day();
    Conferir(worksheet_write_datetime(folha_, Linha, Coluna, &d, this->Formato(Formato)),
             "planilha");
}

void TPlanilhaCelulas::LarguraPixels(int Coluna, int Pixels) {
    Conferir(worksheet_set_column_pixels(folha_, Coluna, Coluna, Pixels, nullptr), "planilha");
}

void TPlanilhaCelulas::CongelarLinhas(int Linhas) {
    worksheet_freeze_panes(folha_, Linhas, 0);
}

void TPlanilhaCelulas::Fechar() {
    lxw_workbook* livro = livro_;
    livro_ = nullptr;
    Conferir(workbook_close(livro), "planilha");
}

QString CampoCsvProtegido(const QString& Texto) {
    QString t = Texto;
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == u'\t' || c == u'\r' || c == u'+' || c == u'-' || c == u'=' || c == u'@') {
            t.prepend(u'\'');
        }
    }
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + t + u'"';
}

}  // namespace platform::ui
